#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Paths, CR-separated lines, lyric marker lines and the one-line text form.
// Paths split at "/" and also at "\", so paths written on Windows still give
// their file names.

QString StripExtension(const QString& path);
QString FileNameOfPath(const QString& path);
QString ExtensionOfPath(const QString& path);

int CountLines(const QString& text);
// Every line of a text as CountLines and GetLine see them, in one pass: split
// at CR, the LF after each CR dropped; an empty text has none.
QStringList LyricLines(const QString& text);
// The first maxLines of those lines, in one pass that reads no further than
// the last line it takes.
QStringList LyricLines(const QString& text, qsizetype maxLines);
// The n-th line (from 1) without its line end; 1 or less gives the first
// line, a line beyond the last gives "".
QString GetLine(int n, const QString& text);

bool IsSlashMarker(QChar c);
bool IsAngleMarker(QChar c);
QString RemoveMarkerLines(const QString& text);
bool ContainsColon(const QString& text);

// CR as "@", LF as "&", a comma as "*"; no escape, so decoding turns any of
// those three characters back into CR, LF and comma.
QString EncodeForLine(const QString& text);
QString DecodeFromLine(const QString& text);

// Lyric clean-up on CR LF texts. NoSpaces trims the blanks (spaces only, tabs
// stay) at both ends of every line, keeping every line and line end;
// NoBlankLines drops the lines that hold nothing and never ends with a line
// end. An empty text gives an empty text.
QString NoSpaces(const QString& text);
QString NoBlankLines(const QString& text);
