#pragma once

#include <QString>

class LiveConsole;

// The console's commands that bring outside material onto the projector:
// Flash movies, video clips, presentations and any other file or program.
// Each refuses in the modes that cannot take it, with its own box. The
// Flash, video and presentation windows come with the slides and media, so
// past their refusals these commands say that they are not built yet; a
// file or program opens on the primary display or is moved onto the
// projector's monitor.
class MediaCommands {
public:
    explicit MediaCommands(LiveConsole& console) : m_console(console) {}

    void mnuShowFlash_Click();
    // A Flash movie over the projector; an empty PassedLoop takes the
    // looping of "Shockwave/Flash movies loop continuously".
    void ShowFlash(const QString& PassedFilename, QString& PassedLoop);
    void mnuShowVideo_Click();
    void mnuPPPresentation_Click();
    void mnuLaunchOther_Click();

private:
    // The information box of a refusal; true when refused.
    static bool Refuse(bool refused, const QString& title, const QString& text);

    LiveConsole& m_console;
};
