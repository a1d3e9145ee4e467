#pragma once

#include <QString>

class QWidget;

// What the live console and the queue list editor use of the slide decks,
// whose windows sit above them: importing a deck as slide pictures into the
// slide window, asking how a deck is to be run (the presentation options
// window), and closing the slide shows still running before another is
// launched. The slide windows install the real link at start-up; until they
// do, a stand-in imports nothing and answers every choice with Cancel.
class PresentationLink {
public:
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

    // The file dialog's filter for choosing a deck, the given three first
    // (the third, presentations and shows, chosen at the start), then the
    // decks LibreOffice and later PowerPoints save.
    static QString DeckFilter();

    static PresentationLink& Instance();
    // nullptr puts the stand-in back.
    static void Install(PresentationLink* link);
};
