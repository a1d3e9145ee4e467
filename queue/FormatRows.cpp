#include "queue/FormatRows.h"

QString FormatRows::RowText(int row) const {
    if (row < 1 || row > RowCount())
        return QString();
    switch (KindOf(row)) {
    case Kind::LabelRow:
        return Components[(row - 1) / 4].label;
    case Kind::LabelFlag:
        return QStringLiteral("Label");
    case Kind::FullTextFlag:
        return QStringLiteral("Full text");
    case Kind::Blank:
        break;
    }
    return QString();
}

bool FormatRows::Ticked(int row) const {
    if (row < 1 || row > RowCount())
        return false;
    const PrintFormat::Component& c = Components[(row - 1) / 4];
    return KindOf(row) == Kind::LabelFlag ? c.labelOn
                                          : KindOf(row) == Kind::FullTextFlag && c.fullText;
}

void FormatRows::SetTicked(int row, bool ticked) {
    if (row < 1 || row > RowCount())
        return;
    PrintFormat::Component& c = Components[(row - 1) / 4];
    if (KindOf(row) == Kind::LabelFlag)
        c.labelOn = ticked;
    else if (KindOf(row) == Kind::FullTextFlag)
        c.fullText = ticked;
}

bool FormatRows::IsComponentRow(int row) const {
    if (row < 1 || row > RowCount() || KindOf(row) != Kind::LabelRow)
        return false;
    const QString text = RowText(row);
    return !text.isEmpty() && text != QLatin1String("Label") && text != QLatin1String("Full text");
}

void FormatRows::DisableRowButtons() {
    AddEnabled = InsertEnabled = RemoveEnabled = UpEnabled = DownEnabled = false;
}

void FormatRows::Load(const PrintFormat::Components& components) {
    Components = components;
    Selected = 0;
}

void FormatRows::ComponentListClicked() {
    AddEnabled = true;
    InsertEnabled = UpEnabled;
}

bool FormatRows::RowClicked(int row) {
    if (RowCount() == 0)
        return false;
    if (IsComponentRow(row)) {
        Selected = row;
        RemoveEnabled = UpEnabled = DownEnabled = true;
        InsertEnabled = AddEnabled;
        return true;
    }
    InsertEnabled = RemoveEnabled = UpEnabled = DownEnabled = false;
    Selected = 0;
    return false;
}

void FormatRows::Add(const QStringList& labels) {
    for (const QString& label : labels)
        Components.append({label, true, true});
    if (!labels.isEmpty())
        Selected = RowCount() - 3;
}

void FormatRows::Insert(const QStringList& labels) {
    if (!IsComponentRow(Selected))
        return;
    qsizetype at = SelectedComponent();
    for (const QString& label : labels)
        Components.insert(at++, {label, true, true});
}

void FormatRows::Remove() {
    if (!RemoveEnabled || !IsComponentRow(Selected))
        return;
    const int removed = SelectedComponent();
    const bool last = removed == Components.size() - 1;
    Components.removeAt(removed);
    if (Components.isEmpty()) {
        Selected = 0;
        InsertEnabled = RemoveEnabled = UpEnabled = DownEnabled = false;
        return;
    }
    // The first row after the last component went, else the next label row.
    if (last)
        Selected = 1;
}

void FormatRows::Up() {
    if (!IsComponentRow(Selected) || Selected <= 4)
        return;
    const int k = SelectedComponent();
    Components.swapItemsAt(k, k - 1);
    Selected -= 4;
}

void FormatRows::Down() {
    if (!IsComponentRow(Selected) || Selected >= RowCount() - 4)
        return;
    const int k = SelectedComponent();
    Components.swapItemsAt(k, k + 1);
    Selected += 4;
}
