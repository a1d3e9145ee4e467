#include "core/WholeEntries.h"

#include "platform/LongLines.h"

#include <QComboBox>
#include <QListWidget>

void WholeEntries::Add(QComboBox& box, const QString& entry) {
    box.addItem(OneLine(entry), entry);
}

void WholeEntries::Add(QListWidget& list, const QString& entry) {
    QListWidgetItem* row = Row(entry);
    list.addItem(row);
}

QListWidgetItem* WholeEntries::Row(const QString& entry) {
    auto* row = new QListWidgetItem(OneLine(entry));
    row->setData(Qt::UserRole, entry);
    return row;
}

QString WholeEntries::Of(const QListWidgetItem& item) {
    const QVariant whole = item.data(Qt::UserRole);
    return whole.isValid() ? whole.toString() : item.text();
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
