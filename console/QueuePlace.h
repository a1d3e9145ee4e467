#pragma once

#include <QString>
#include <QStringList>

// The queue list as the part and page steps see it: the item codes and the
// selected item, numbered from 1 (0 for none). A list with items and none
// selected counts as an empty one, so that the steps never cross into an
// item nobody chose.
class QueuePlace {
public:
    QueuePlace(const QStringList& codes, int selected) : m_codes(codes), m_selected(selected) {}

    // Items, and one of them selected.
    bool Active() const { return m_selected >= 1 && m_selected <= m_codes.size(); }
    int Selected() const { return Active() ? m_selected : 0; }
    bool SelectedIsLast() const { return Active() && m_selected == m_codes.size(); }
    bool HasNext() const { return Active() && m_selected < m_codes.size(); }
    bool HasPrevious() const { return Active() && m_selected > 1; }
    QString SelectedCode() const { return Active() ? m_codes[m_selected - 1] : QString(); }
    // A song's code is its record ID; other items' codes begin with "-",
    // Bible verses' with "-7".
    static bool IsSong(const QString& code) { return !code.startsWith(QLatin1Char('-')); }
    static bool IsVerse(const QString& code) { return code.startsWith(QLatin1String("-7")); }

private:
    QStringList m_codes;
    int m_selected;
};
