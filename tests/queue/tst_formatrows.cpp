/*
 * Drives the rows of a print format list and checks what clicks and buttons do to the components,
 * the selected row and the enabled flags. Each component fills four rows: its label, a Label tick,
 * a Full text tick and a blank, so component i, counted from 0, has its label on row 4 * i + 1. A
 * click on a label row selects it, and the button methods then act on that selection. A selection
 * of 0 means that no row is chosen.
 */
#include "queue/FormatRows.h"

#include <QTest>

namespace {
// The rows of components named by their labels, all flags on.
FormatRows RowsOf(const QStringList& labels) {
    FormatRows rows;
    PrintFormat::Components components;
    for (const QString& label : labels)
        components.append({label, true, true});
    rows.Load(components);
    // Comes after Load so that a test starts with the row buttons off, and a button found on was
    // enabled by a later call.
    rows.DisableRowButtons();
    return rows;
}

QStringList Labels(const FormatRows& rows) {
    QStringList labels;
    for (const auto& c : rows.Components)
        labels << c.label;
    return labels;
}
} // namespace

class FormatRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowButtons_data();
    void rowButtons();
    void clicksEnableTheButtons_data();
    void clicksEnableTheButtons();
    void insertNeedsBothLists();
    void addSelectsTheLastLabelRow();
    void ticksFollowTheRows();
};

void FormatRowsTest::rowButtons_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("clicked"); // row number
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("buttonsOn"); // <Remove, Up, Down still enabled
    // Their labels stand on rows 1, 5 and 9, the numbers used for clicked and selected below.
    const QStringList three{"Verse 1", "Chorus 1", "Verse 2"};
    QTest::newRow("Up on the first: nothing moves") << three << 1 << "Up" << three << 1 << true;
    QTest::newRow("Down on the last: nothing moves") << three << 9 << "Down" << three << 9 << true;
    QTest::newRow("Up on the middle")
        << three << 5 << "Up" << QStringList{"Chorus 1", "Verse 1", "Verse 2"} << 1 << true;
    QTest::newRow("Down on the first")
        << three << 1 << "Down" << QStringList{"Chorus 1", "Verse 1", "Verse 2"} << 5 << true;
    // Nothing follows to take row 9, so the selection returns to row 1 and not to the new last
    // label on row 5.
    QTest::newRow("remove the last: the first row")
        << three << 9 << "Remove" << QStringList{"Verse 1", "Chorus 1"} << 1 << true;
    // Verse 2 moves up from row 9 to row 5, so the selected number stays the same but now means
    // the next component.
    QTest::newRow("remove the middle: the next one")
        << three << 5 << "Remove" << QStringList{"Verse 1", "Verse 2"} << 5 << true;
    QTest::newRow("remove the only one: buttons off")
        << QStringList{"Verse 1"} << 1 << "Remove" << QStringList{} << 0 << false;
    // Both ends read Chorus 1, so labels cannot tell which one moved. The cleared tick, found on
    // row 6 afterwards, shows that it was the one from row 9.
    QTest::newRow("repeated components move as themselves")
        << QStringList{"Chorus 1", "Verse 1", "Chorus 1"} << 9 << "Up"
        << QStringList{"Chorus 1", "Chorus 1", "Verse 1"} << 5 << true;
}

void FormatRowsTest::rowButtons() {
    QFETCH(QStringList, labels);
    QFETCH(int, clicked);
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    QFETCH(bool, buttonsOn);
    FormatRows rows = RowsOf(labels);
    // Flags travel with their component.
    rows.SetTicked(clicked + 1, false);
    // Read before the button acts, since the same row may hold another component afterwards.
    const QString moved = rows.RowText(clicked);
    QVERIFY(rows.RowClicked(clicked));
    if (button == QLatin1String("Up"))
        rows.Up();
    else if (button == QLatin1String("Down"))
        rows.Down();
    else
        rows.Remove();
    QCOMPARE(Labels(rows), after);
    QCOMPARE(rows.Selected, selected);
    QCOMPARE(rows.RemoveEnabled, buttonsOn);
    QCOMPARE(rows.UpEnabled, buttonsOn);
    QCOMPARE(rows.DownEnabled, buttonsOn);
    // After a removal the selected row holds a different component or none, so text and tick are
    // followed for Up and Down alone.
    if (button != QLatin1String("Remove")) {
        QCOMPARE(rows.RowText(selected), moved);
        QVERIFY(!rows.Ticked(selected + 1));
    }
}

void FormatRowsTest::clicksEnableTheButtons_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("component");
    QTest::newRow("label row") << 5 << true;
    QTest::newRow("Label row") << 6 << false;
    QTest::newRow("Full text row") << 7 << false;
    QTest::newRow("blank row") << 8 << false;
    QTest::newRow("past the end") << 99 << false;
}

void FormatRowsTest::clicksEnableTheButtons() {
    QFETCH(int, row);
    QFETCH(bool, component);
    FormatRows rows = RowsOf({"Verse 1", "Verse 2"});
    // Selects a label row first, so the buttons are on and a click elsewhere has something to
    // clear. Without it the false cases would pass even if such clicks were ignored.
    QVERIFY(rows.RowClicked(1));
    QCOMPARE(rows.RowClicked(row), component);
    QCOMPARE(rows.Selected, component ? row : 0);
    QCOMPARE(rows.RemoveEnabled, component);
    QCOMPARE(rows.UpEnabled, component);
    // A double-click presses <Remove, which acts only on a label row.
    rows.Remove();
    QCOMPARE(rows.Components.size(), component ? 1 : 2);
}

void FormatRowsTest::insertNeedsBothLists() {
    FormatRows rows = RowsOf({"Verse 1", "Verse 2"});
    // A click in the component list is enough for Add, which appends. Insert also needs a selected
    // row to say where the new components go.
    rows.ComponentListClicked();
    QVERIFY(rows.AddEnabled);
    QVERIFY(!rows.InsertEnabled);
    rows.RowClicked(5);
    QVERIFY(rows.InsertEnabled);
    rows.Insert({"Chorus 1", "Bridge 1"});
    QCOMPARE(Labels(rows), (QStringList{"Verse 1", "Chorus 1", "Bridge 1", "Verse 2"}));
    // The new components go in before the selected one, in the order given. Row 5 stays selected
    // but now holds Chorus 1, while Verse 2 has moved to row 13.
    QCOMPARE(rows.Selected, 5);
    QCOMPARE(rows.RowText(5), QStringLiteral("Chorus 1"));
    // The other way round: the format list first.
    FormatRows other = RowsOf({"Verse 1"});
    other.RowClicked(1);
    QVERIFY(!other.InsertEnabled);
    other.ComponentListClicked();
    QVERIFY(other.InsertEnabled);
}

void FormatRowsTest::addSelectsTheLastLabelRow() {
    FormatRows rows = RowsOf({"Verse 1"});
    rows.Add({"Chorus 1", "Verse 1"});
    QCOMPARE(Labels(rows), (QStringList{"Verse 1", "Chorus 1", "Verse 1"}));
    // Three components now exist, so the last label is on row 4 * 2 + 1 = 9. Its two ticks, on
    // rows 10 and 11, start on.
    QCOMPARE(rows.Selected, 9);
    QVERIFY(rows.Ticked(10) && rows.Ticked(11));
}

void FormatRowsTest::ticksFollowTheRows() {
    FormatRows rows = RowsOf({"Verse 1"});
    QCOMPARE(rows.RowText(2), QStringLiteral("Label"));
    QCOMPARE(rows.RowText(3), QStringLiteral("Full text"));
    QCOMPARE(rows.RowText(4), QString());
    // Row 2 is the Label tick of the first component, so labelOn changes and fullText must not.
    rows.SetTicked(2, false);
    QCOMPARE(rows.Components[0].labelOn, false);
    QCOMPARE(rows.Components[0].fullText, true);
    // The label and blank rows have no box.
    rows.SetTicked(1, false);
    rows.SetTicked(4, false);
    QCOMPARE(rows.Components[0].fullText, true);
}

QTEST_APPLESS_MAIN(FormatRowsTest)
#include "tst_formatrows.moc"
