#pragma once

#include "projector/SongInfoLook.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

// What the projector engine shows now, as one value: the kind of thing on the
// projector, whether it is frozen or cleared, where the current screen stands
// in the paged text and that screen's text. The engine publishes a new value
// after each call that changed it (ProjectorShowingPublisher); the console,
// the mini view and the projector window's keys read it and never write it
// back.
struct ProjectorShowing {
    // A picture file, the logo or a slide is on the projector. At most one of
    // these and the two kinds of text below is on at a time.
    bool ShowingImage = false;
    bool ShowingCross = false;
    bool ShowingSlide = false;
    // The text is a Bible passage (paged and drawn in the verse look), or a
    // spontaneous text typed by the operator; neither: a song's text.
    bool ShowingBibleVerse = false;
    bool ShowingSpontaneousText = false;

    // The projector keeps its picture while new screens reach only the mini
    // view.
    bool Frozen = false;
    // No text and no picture is on the projector (after a clear or a clear of
    // the words); WordsCleared: only the background of the look is.
    bool Cleared = false;
    bool WordsCleared = false;

    // The current screen of the paged text, from 1; 0 before the first text.
    qint16 CurrentPiece = 0;
    bool FirstPiece = true;
    bool LastPiece = true;
    // The text of the screen last composed on the projector.
    QString DisplayText;

    // The title, author and copyright lines go with the screens shown now.
    bool ShowingSongInfo = false;
    // They are drawn on the picture the projector shows now (not on a frozen
    // projector, whose mini view alone gets them).
    bool SongInfoOnProjector = false;

    // How many screens have gone up on the projector: each text screen, each
    // clear and each clear of the words counts, also one that looks like the
    // one before. Whoever keeps something of its own over the projector's
    // picture (the console's mini view sketch) knows from it that the engine
    // drew over it.
    quint64 ScreensPutUp = 0;
    // How many pictures (a picture file, the logo, a slide) have gone up,
    // also one that is the same as the one before.
    quint64 PicturesPutUp = 0;

    // The colours of the message line, which follow the look of the screen
    // last put up (the verse look's for a passage): the console's copy of the
    // line takes them. Invalid before the first screen.
    QColor MessageFore;
    QColor MessageBack;
    // The console's copy of the message line shows: from the start of a
    // message until it ends (it does not flash with the projected line).
    bool MessageLabelVisible = false;
    // The song information lines last drawn over the mini view (only while
    // the settings want them there).
    SongInfoCaptions MiniViewSongInfo;
    // How many times an unfreeze has asked for the logo again: the console
    // shows it anew (its transition, its mini view) each time this grows.
    quint64 LogoPutBacks = 0;

    bool operator==(const ProjectorShowing&) const = default;

    // Sets one showing flag on, as a picture or a passage that takes the
    // projector does: the other kinds and the clear marks go.
    void ShowOnly(bool ProjectorShowing::*kept) {
        using S = ProjectorShowing;
        for (bool S::*flag : {&S::ShowingImage, &S::ShowingCross, &S::ShowingSlide,
                              &S::ShowingBibleVerse, &S::ShowingSpontaneousText})
            this->*flag = flag == kept;
        WordsCleared = false;
        Cleared = false;
    }
};
