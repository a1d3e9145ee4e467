#pragma once

class FlashWindowLink;
class FormatWindowLink;
class LaunchedWindows;
class MessageWindowLink;
class OperatorNotesLink;
class PlayOrderLink;
class PresentationLink;
class ProjectorControlWindow;
class ProjectorSetupsOpening;
class VerseWindowLink;
class VideoWindowLink;

// The links to other windows that the live console and the queue list
// editor use, handed to them when they are made: the program's openers and
// relays, or a test's fakes.
struct WindowLinksSet {
    VerseWindowLink& Verses;
    MessageWindowLink& Messages;
    PresentationLink& Presentations;
    VideoWindowLink& Video;
    FlashWindowLink& Flash;
    PlayOrderLink& PlayOrder;
    FormatWindowLink& Format;
    OperatorNotesLink& Notes;
    ProjectorSetupsOpening& SetupsOpening;
    ProjectorControlWindow& ControlWindow;
    LaunchedWindows& Launched;
};
