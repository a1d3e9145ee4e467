#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// Lists and boxes that show each entry from a file as one line, cut
// (OneLine), and keep it whole: what the user picks is the whole entry.
class WholeEntries {
public:
    static void Add(QComboBox& box, const QString& entry);
    static void Add(QListWidget& list, const QString& entry);
    // A row for a list, not yet in one (to insert where it goes).
    static QListWidgetItem* Row(const QString& entry);
    // The whole entry of a row; a row put in without one, its text.
    static QString Of(const QListWidgetItem& item);
    // The whole entry chosen in a box that shows its text, or that text when
    // it is not an entry's.
    static QString Chosen(const QComboBox& box);
    // Chooses the entry in the box, or shows the text as the box's own when
    // the box lists no such entry.
    static void Choose(QComboBox& box, const QString& text);
};
