/*
 * Gathers typed keys and makes the first enabled row whose trimmed text starts with them current.
 */
#include "verses/NumberListView.h"

#include <QApplication>

void NumberListView::keyboardSearch(const QString& search) {
    if (!model() || search.isEmpty()) {
        QListView::keyboardSearch(search);
        return;
    }
    const bool sameNumber =
        m_lastKey.isValid() && m_lastKey.elapsed() < QApplication::keyboardInputInterval();
    // Restarted at each key, so the interval runs from one key to the next.
    m_lastKey.start();
    m_typed = sameNumber ? m_typed + search : search;
    const int rows = model()->rowCount(rootIndex());
    // Without a match the current row stays, but the keys are kept for the next one.
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        if ((index.flags() & Qt::ItemIsEnabled) &&
            index.data().toString().trimmed().startsWith(m_typed, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return;
        }
    }
}
