#pragma once

#include <QString>

// The texts of the song editor's boxes for one song: what ShowCurrentSong
// fills in and UpdateRecord stores. Lyric texts are CR LF; the window converts
// at the widget. The operator notes live in their own window.
struct SongBoxes {
    QString SongName;
    QString Author;
    QString Date; // the copyright year
    QString Publisher;
    QString Key;
    QString SongNumber; // the hymnal number
    QString CCLIIDNumber;
    QString Stanza;  // verse CurrentVerse
    QString Refrain; // chorus CurrentChorus
    QString Bridge;  // bridge CurrentBridge
    QString Category;

    bool operator==(const SongBoxes&) const = default;

    // What the window's title, key, number and category boxes hold, as
    // many characters as a line box takes.
    static constexpr int LineBoxLength = 32767;
    // The words that tell which of those boxes cannot hold their whole text
    // and show it cut, the part boxes among them; empty when every text fits.
    QString CutMessage() const;
    // The words for a paste into the box named box of pasted characters of
    // which only kept went in.
    static QString PasteCutMessage(const char* box, qsizetype pasted, qsizetype kept);
    // A part as its box shows it: its first ShownLineCount lines, at most
    // SongRecord::ShownFieldLength characters of them, cut plainly, since
    // the box is typed in. A box that took a part of a million lines whole
    // held the editor for seconds at every song.
    static QString ShownPart(const QString& text);
};
