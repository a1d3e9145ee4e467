#pragma once

#include <QString>

class QWidget;

// What the other windows use of the slide decks, whose windows sit above
// them: importing a deck as slide pictures into the slide window, asking how
// a deck is to be run (the presentation options window), closing the slide
// shows still running before another is launched (the live console and the
// queue list editor), and ending the program's own slide show before the
// projector window comes onto the operator's monitor or the program ends
// (the setups, the verse window, the console's transition editor, the
// navigation window). The program hands the slide windows' link to the
// windows that use it.
class PresentationLink {
public:
    class StandIn;

    enum class Choice { Cancelled, Import, ProjectorDisplay, PrimaryDisplay };

    virtual ~PresentationLink() = default;
    virtual void ImportPowerPointShow(const QString& path, QWidget* owner) = 0;
    // The options window for the deck's file name, its launch button
    // captioned buttonCaption, shown modal over owner.
    virtual Choice AskPresentationChoice(const QString& fileName, const QString& buttonCaption,
                                         QWidget* owner) = 0;
    // True when LibreOffice Impress itself is open: the caller launches
    // nothing (the user was told).
    virtual bool ClosePowerPointWindows() = 0;
    // Ends the program's open slide show as the slide window's own Done
    // does (the show's program closed, its pictures let go); nothing when
    // no slide window is loaded.
    virtual void FinishSlideShow() = 0;

    // The file dialog's filter for choosing a deck, the given three first
    // (the third, presentations and shows, chosen at the start), then the
    // decks LibreOffice and later PowerPoints save.
    static QString DeckFilter();
};

// Without the slide windows: nothing is imported, every choice is Cancel,
// no slide show of the program's can be running, and none is to finish.
class PresentationLink::StandIn final : public PresentationLink {
public:
    void ImportPowerPointShow(const QString& path, QWidget* owner) override;
    Choice AskPresentationChoice(const QString& fileName, const QString& buttonCaption,
                                 QWidget* owner) override;
    bool ClosePowerPointWindows() override;
    void FinishSlideShow() override;
};
