#pragma once

#include <QString>

class QFontMetrics;

// A file name label over a list: a name as wide as the list or wider is cut
// and ends with "..." (its last three characters give way to the dots), then
// loses one more character a step until it is narrower than the list.
class FileNameFit {
public:
    static QString Fit(const QString& caption, const QFontMetrics& metrics, int listWidth);
};
