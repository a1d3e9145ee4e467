#pragma once

#include <QChar>
#include <QString>

// Paths, CR-separated lines, lyric marker lines and the one-line text form.
// Paths split at "/" and also at "\", so paths written on Windows still give
// their file names.

QString StripExtension(const QString& path);
QString FileNameOfPath(const QString& path);
QString ExtensionOfPath(const QString& path);

int CountLines(const QString& text);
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
