#pragma once

#include "projector/clsProjector.h"
#include "tests/projector/TextRequest.h"

#include <QString>
#include <QTest>

// Runs a list of the engine's calls such as "Update Next Freeze": a text of
// three screens paged as a song's (with the song information lines:
// "UpdateInfo"), as a passage ("Bible"), a spontaneous text, a text too long
// to page ("Huge"), the text paged again as what shows ("Reshow"), the page
// steps, freezing and unfreezing (with the lines: "FreezeInfo"), a song
// loaded (ending a passage: "LoadedPassageEnds") or closed, the clears, a
// screen put up and a picture shown. The song texts belong to song.
inline const QString ThreeScreens = QStringLiteral("a\r\n/\r\nb\r\n/\r\nc");

inline void RunEngineSteps(clsProjector& p, const QString& operations,
                           const SongInfoFields& song = {}) {
    using Kind = ProjectionRequest::Kind;
    for (const QString& op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op == "Update")
            QVERIFY(p.Update(TextRequest(ThreeScreens, false, Kind::Song, song)));
        else if (op == "UpdateInfo")
            QVERIFY(p.Update(TextRequest(ThreeScreens, true, Kind::Song, song)));
        else if (op == "Bible")
            QVERIFY(p.Update(TextRequest(ThreeScreens, false, Kind::BibleVerse)));
        else if (op == "Spont")
            QVERIFY(p.Update(TextRequest(QStringLiteral("x"), false, Kind::SpontaneousText)));
        else if (op == "Huge")
            QVERIFY(!p.Update(TextRequest(QStringLiteral("1\r\n").repeated(10001))));
        else if (op == "Reshow")
            QVERIFY(p.Update(TextRequest(ThreeScreens, p.ShowingSongInfo(),
                                         ProjectionRequest::KindShowing(p.Showing()))));
        else if (op == "Next")
            p.NextPiece(false);
        else if (op == "Prev")
            p.PreviousPiece(false);
        else if (op == "Freeze")
            p.Freeze();
        else if (op == "Unfreeze")
            p.Unfreeze();
        else if (op == "FreezeInfo")
            p.Freeze(true);
        else if (op == "UnfreezeInfo")
            p.Unfreeze(true);
        else if (op == "Loaded")
            p.SongLoaded(false);
        else if (op == "LoadedPassageEnds")
            p.SongLoaded(true);
        else if (op == "Closed")
            p.SongClosed();
        else if (op == "Clear")
            p.Clear(true);
        else if (op == "Words")
            p.ClearWords();
        else if (op == "Display")
            p.DisplayPiece(false, false);
        else if (op == "Image")
            p.PictureShown(clsProjector::Picture::Image);
        else
            QFAIL(qPrintable("unknown operation " + op));
    }
}
