#pragma once

#include <QElapsedTimer>
#include <QListView>

// The list a number box pops up (chapters, verses). Verse numbers stand in
// it with a leading blank (" 16"), which the list's own type-ahead never
// matches, and that type-ahead starts after the current entry: here the keys typed within the
// desktop's keyboard interval make one number, found from the top of the list by its digits, so "1"
// then "6" selects 16 and "1" then "1" selects 11. A key after the interval starts a new number.
class NumberListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;
    void keyboardSearch(const QString& search) override;

private:
    QString m_typed;
    QElapsedTimer m_lastKey;
};
