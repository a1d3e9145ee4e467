#pragma once

class MessageWindowLink;
class ProjectorControlWindow;
class ProjectorSetupsOpening;

// The links to other windows that the live console uses, handed to it when
// it is made: the program's openers and relays, or a test's fakes.
struct WindowLinksSet {
    MessageWindowLink& Messages;
    ProjectorSetupsOpening& SetupsOpening;
    ProjectorControlWindow& ControlWindow;
};
