#include "core/WholeEntries.h"

#include "platform/LongLines.h"

#include <QComboBox>
#include <QListWidget>

void WholeEntries::Add(QComboBox& box, const QString& entry) {
    box.addItem(OneLine(entry), entry);
}

void WholeEntries::Add(QListWidget& list, const QString& entry) {
    (new QListWidgetItem(OneLine(entry), &list))->setData(Qt::UserRole, entry);
}

QString WholeEntries::Of(const QListWidgetItem& item) {
    return item.data(Qt::UserRole).toString();
}

QString WholeEntries::Chosen(const QComboBox& box) {
    const int index = box.currentIndex();
    if (index >= 0 && box.currentText() == box.itemText(index))
        return box.itemData(index).toString();
    return box.currentText();
}

void WholeEntries::Choose(QComboBox& box, const QString& text) {
    const int index = box.findData(text, Qt::UserRole, Qt::MatchExactly);
    box.setCurrentIndex(index);
    if (index < 0)
        box.setEditText(text);
}
