#pragma once

#include "queue/PrintFormat.h"

#include <QString>
#include <QStringList>

// The format window's format list and its row buttons, without the window:
// four rows a component (numbered from 1, component k from row 4k - 3): the
// part label, "Label" and "Full text" with their check boxes, and a blank
// row. A row button that needs a component acts only on a selected label row;
// clicks decide which buttons are enabled, as the window shows them.
class FormatRows {
public:
    enum class Kind { LabelRow, LabelFlag, FullTextFlag, Blank };

    PrintFormat::Components Components;
    // The selected row, 0 for none.
    int Selected = 0;
    // The row buttons' enabled states.
    bool AddEnabled = false;
    bool InsertEnabled = false;
    bool RemoveEnabled = false;
    bool UpEnabled = false;
    bool DownEnabled = false;

    int RowCount() const { return int(Components.size()) * 4; }
    static Kind KindOf(int row) { return Kind((row - 1) % 4); }
    // The row's text: the label, "Label", "Full text" or "".
    QString RowText(int row) const;
    // The ticks of the "Label" and "Full text" rows; a click on a box.
    bool Ticked(int row) const;
    void SetTicked(int row, bool ticked);
    // A label row that a row button can act on: its text is neither empty
    // nor "Label" nor "Full text".
    bool IsComponentRow(int row) const;

    void DisableRowButtons();
    // A format loaded: the rows replaced, nothing selected.
    void Load(const PrintFormat::Components& components);
    // A click in the component list: Add> enabled, Insert when a component
    // is selected in the format list.
    void ComponentListClicked();
    // A click on a row of the format list; false when it deselected the row
    // (no component chosen), true when a component is now selected.
    bool RowClicked(int row);
    // Add>: the labels appended as components, both flags on; the last one's
    // label row selected.
    void Add(const QStringList& labels);
    // Insert: the labels before the selected component, in their order; the
    // selected row number stays, now the first inserted component's.
    void Insert(const QStringList& labels);
    // <Remove: the selected component dropped; the next one selected, or the
    // first row when the last went; no rows left disables the buttons.
    void Remove();
    // Up and Down: the selected component changes places with its neighbour
    // and stays selected; nothing at the ends.
    void Up();
    void Down();

private:
    int SelectedComponent() const { return (Selected - 1) / 4; }
};
