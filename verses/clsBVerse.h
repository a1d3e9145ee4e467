#pragma once

#include "projector/VerseLookSource.h"
#include "verses/VerseOptions.h"

#include <QString>

// The program's verse document: the verse text the verse window edits and
// projects, the verse file it comes from or goes to, and the verse display
// options the engine draws Bible text with. It owns the verse file and the
// options file, and the wrap that fits a text to the projector's width.
class clsBVerse : public VerseLookSource {
public:
    // The program's one document, made on first use with the options read
    // from "Bverse.dat" (a failure is reported and the options stay empty).
    static clsBVerse& Instance();
    static void ReleaseInstance();

    // A document with OptionsFilename at "Bverse.dat" and nothing read.
    clsBVerse();

    static QString DefaultOptionsFilename();

    VerseOptions Options;
    QString BibleVerseText;
    QString FileName;
    QString OptionsFilename;

    // The verse file at FileName into BibleVerseText; a file that is no verse
    // file is reported and leaves the text as it was.
    bool Load();
    // BibleVerseText into the verse file at FileName, asking first when a
    // file is there; a failed write keeps the old file whole.
    bool Save();
    // The options file at OptionsFilename into Options, all or nothing.
    bool LoadOptions();
    bool SaveOptions();

    // Wraps BibleVerseText to the projector's width less 100 pixels. Outside
    // the spontaneous text mode (4) the first line, the passage's reference,
    // stays a line of its own and the verse font is set first.
    void Format(int mode);

    VerseLook CurrentVerseLook() const override;

private:
    QString NextWord(const QString& text);

    // The wrap's scan: its place in the text (from 0) and whether the word
    // just taken is a marker standing on a line of its own.
    qsizetype ScanPosition = 0;
    bool OwnLine = false;
};
