#pragma once

#include <QString>

class OtherWindows;
class Pacer;

// Before a deck is launched, the slide shows still running from an earlier
// launch are closed, and a launch is refused while LibreOffice Impress
// itself is open (a second deck would open inside it, and its window could
// not be told apart for the move onto the projector). A slide show gets its
// close request and 5 s, then is checked once a second, at most 20 checks;
// the wait window frmPrompt shows meanwhile. Keys and clicks wait too.
class SlideShowCloser {
public:
    SlideShowCloser(OtherWindows& windows, Pacer& pacer);

    // The title of a running slide show begins so; Impress's own window's
    // title ends so. (No viewer program exists here: the viewer's kind of
    // window matches nothing.)
    static QString SlideShowTitle() { return QStringLiteral("Presenting: "); }
    static QString MainWindowTitleEnd() { return QStringLiteral(" - LibreOffice Impress"); }
    static constexpr int CloseWaitMs = 5000, CheckMs = 1000, MaxChecks = 20;

    // True when Impress itself is open (the user was told): the caller must
    // not launch.
    bool ClosePowerPointWindows();
    quint32 FindWindowByTitlePrefix(const QString& title);
    void CloseWindowAndWait(quint32 window);

private:
    OtherWindows& m_windows;
    Pacer& m_pacer;
    int m_checks = 0;
};
