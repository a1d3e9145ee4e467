#pragma once

#include "core/WindowLinksSet.h"

#include <QString>

class ConsoleModes;
class ConsoleView;
class EngineSource;
class FlashClosing;
class MacroRecorder;
class MiniViewRefresh;
class ProjectorLaunching;
class ShowingMarks;
class SlideshowModeSteps;

// The console's commands that bring outside material onto the projector:
// Flash movies, video clips, presentations and any other file or program.
// Each refuses in the modes that cannot take it, with its own box. Flash
// movies and video clips open their windows (through their links in core/);
// the presentation window comes with the slides and says it is not built
// yet past its refusal; a file or program opens on the primary display or
// is moved onto the projector's monitor.
class MediaCommands {
public:
    // A presentation imported for the slideshow takes the slide resolution
    // from slideshowSteps first.
    MediaCommands(ConsoleView& view, const ConsoleModes& modes, ShowingMarks& marks,
                  FlashClosing& flash, MacroRecorder& recorder, MiniViewRefresh& miniView,
                  SlideshowModeSteps& slideshowSteps, ProjectorLaunching& launches,
                  const EngineSource& engines, const WindowLinksSet& links)
        : m_view(view), m_modes(modes), m_marks(marks), m_flash(flash), m_recorder(recorder),
          m_miniView(miniView), m_slideshowSteps(slideshowSteps), m_launches(launches),
          m_engines(engines), m_links(links) {}

    void mnuShowFlash_Click();
    // A Flash movie over the projector; an empty PassedLoop takes the
    // looping of "Shockwave/Flash movies loop continuously".
    void ShowFlash(const QString& PassedFilename, QString& PassedLoop);
    void mnuShowVideo_Click();
    // The video panel with the clip loaded: shown, owned by the console, and
    // given the focus unless a macro plays. A clip that cannot be opened is
    // reported ("Video play error!") and the panel unloads: false.
    bool OpenVideo(const QString& path);
    void mnuPPPresentation_Click();
    void mnuLaunchOther_Click();

private:
    // The program's open dialog, starting on file type filterIndex (from
    // 1): the chosen path, "" after a cancel.
    QString ChooseFile(const QString& title, const QString& filter, qint16 filterIndex,
                       QString& folder, const QString& fallback);
    // The information box of a refusal; true when refused.
    static bool Refuse(bool refused, const QString& title, const QString& text);

    ConsoleView& m_view;
    const ConsoleModes& m_modes;
    ShowingMarks& m_marks;
    FlashClosing& m_flash;
    MacroRecorder& m_recorder;
    MiniViewRefresh& m_miniView;
    SlideshowModeSteps& m_slideshowSteps;
    ProjectorLaunching& m_launches;
    const EngineSource& m_engines;
    // The slide decks, the video panel and the Flash window.
    const WindowLinksSet m_links;
};
