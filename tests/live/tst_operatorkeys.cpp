/*
 * Checks the table of operator keys from two sides. One test walks the rows that
 * OperatorKeys::Rows() gives and asks OperatorKeys::For() for each of them again, so the lookup
 * has to agree with its own table. The other feeds For() a fixed list of key presses and compares
 * the command and the projecting flag it answers with. QtTest pairs meanings_data() with
 * meanings() by name and runs the second once for each row the first adds.
 */
#include "live/OperatorKeys.h"

#include <QTest>

// The operator's keys in each place a step opened: what each key does to
// what the congregation sees.
using Context = OperatorKeys::Context;
using Command = OperatorKeys::Command;
// QtTest keeps the cells of a data table by their meta-type, which is how addColumn and QFETCH can
// carry these enums.
Q_DECLARE_METATYPE(Context)
Q_DECLARE_METATYPE(Command)

namespace {
// Qt tells a keypad key from its twin on the main keyboard by a modifier and not by the key code,
// so a keypad row needs KeypadModifier added to what it wants held.
Qt::KeyboardModifiers ModifiersOf(const OperatorKeys::Row& row) {
    return row.Held | (row.From == OperatorKeys::Pad::Keypad ? Qt::KeypadModifier : Qt::NoModifier);
}
} // namespace

class tst_OperatorKeys : public QObject {
    Q_OBJECT
private slots:
    // Every row is met by its own key: none is hidden behind another of
    // its place, and none is met with another modifier held (Shift and the
    // keypad's 0 is no Clear all) but the keys passed on to the console,
    // which takes the modifiers with them.
    void everyRowIsMetByItsKey() {
        const std::vector<OperatorKeys::Row>& rows = OperatorKeys::Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const OperatorKeys::Row& row = rows[i];
            // The row goes back in as the press that should find it. An earlier row with the same
            // place, key and modifiers would answer instead, and show up here if its command or
            // pad differs.
            const OperatorKeys::Row met = OperatorKeys::For(row.Where, row.Key, ModifiersOf(row));
            QVERIFY2(met.Does == row.Does && met.From == row.From,
                     qPrintable(QStringLiteral("row %1").arg(i)));
            QCOMPARE(met.ProjectsThumbnail, row.ProjectsThumbnail);
            // No key that takes the picture away puts a slide up.
            if (row.Does == Command::ClearAll)
                QVERIFY(!row.ProjectsThumbnail);
            // Alt stands for any modifier too many. This works only while no such row has Alt in
            // Held, as adding it would then change nothing.
            if (!row.AnyHeld)
                QCOMPARE(
                    OperatorKeys::For(row.Where, row.Key, ModifiersOf(row) | Qt::AltModifier).Does,
                    Command::None);
        }
    }

    // Each row's values must follow the order and the exact types of the columns, hence the int()
    // casts on keys and modifiers.
    void meanings_data() {
        QTest::addColumn<Context>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Command>("does");
        QTest::addColumn<bool>("projects");
        const int kp = Qt::KeypadModifier;
        QTest::newRow("slides: keypad 0 clears, projects nothing")
            << Context::SlideWindow << int(Qt::Key_0) << kp << Command::ClearAll << false;
        QTest::newRow("slides: keypad 2 steps on from the focused slide")
            << Context::SlideWindow << int(Qt::Key_2) << kp << Command::NextSlide << true;
        QTest::newRow("slides: keypad 5 does nothing")
            << Context::SlideWindow << int(Qt::Key_5) << kp << Command::None << false;
        QTest::newRow("slides: keypad + zooms, projects nothing")
            << Context::SlideWindow << int(Qt::Key_Plus) << kp << Command::ZoomIn << false;
        // The two answers are independent: Command::None with projects true means that the key has
        // no command and yet puts the focused slide up.
        QTest::newRow("slides: a letter projects the focused slide")
            << Context::SlideWindow << int(Qt::Key_A) << 0 << Command::None << true;
        QTest::newRow("slides: the top row's 0 projects, as a letter")
            << Context::SlideWindow << int(Qt::Key_0) << 0 << Command::None << true;
        QTest::newRow("slides: Ctrl+C projects nothing")
            << Context::SlideWindow << int(Qt::Key_C) << int(Qt::ControlModifier) << Command::None
            << false;
        QTest::newRow("slides: Page Down off the keypad")
            << Context::SlideWindow << int(Qt::Key_PageDown) << kp << Command::LastSlide << false;
        QTest::newRow("verses: keypad 0 to the console")
            << Context::VerseWindow << int(Qt::Key_0) << kp << Command::ToConsole << false;
        QTest::newRow("verses: keypad 9 to the console")
            << Context::VerseWindow << int(Qt::Key_9) << kp << Command::ToConsole << false;
        QTest::newRow("verses: the top row's 3 types")
            << Context::VerseWindow << int(Qt::Key_3) << 0 << Command::None << false;
        QTest::newRow("verses: keypad Enter types")
            << Context::VerseWindow << int(Qt::Key_Enter) << kp << Command::None << false;
        QTest::newRow("the clip's panel: keypad 3 to the console")
            << Context::ClipPanel << int(Qt::Key_3) << kp << Command::ToConsole << false;
        QTest::newRow("the clip's panel: Escape is its own")
            << Context::ClipPanel << int(Qt::Key_Escape) << 0 << Command::None << false;
        QTest::newRow("a wait: keypad 0 clears")
            << Context::Wait << int(Qt::Key_0) << kp << Command::ClearAll << false;
        // With NumLock off the keypad's 0 arrives as Key_Insert, still with the keypad modifier,
        // so both codes must give the same command.
        QTest::newRow("a wait: keypad Insert (NumLock off) clears")
            << Context::Wait << int(Qt::Key_Insert) << kp << Command::ClearAll << false;
        QTest::newRow("a wait: Ctrl+X clears")
            << Context::Wait << int(Qt::Key_X) << int(Qt::ControlModifier) << Command::ClearAll
            << false;
        QTest::newRow("a wait: Ctrl+Shift+X does not")
            << Context::Wait << int(Qt::Key_X) << int(Qt::ControlModifier | Qt::ShiftModifier)
            << Command::None << false;
        // Here the lookup answers with the clearing command itself, where the verse window and the
        // clip's panel get ToConsole for their keypad digits.
        QTest::newRow("a box: keypad 0 kept for the console")
            << Context::Box << int(Qt::Key_0) << kp << Command::ClearAll << false;
        QTest::newRow("a box: keypad 1 kept for the console")
            << Context::Box << int(Qt::Key_1) << kp << Command::ClearWords << false;
        QTest::newRow("a box: keypad 3 is the box's")
            << Context::Box << int(Qt::Key_3) << kp << Command::None << false;
    }
    void meanings() {
        QFETCH(Context, where);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The modifiers travelled through the table as a plain int and become flags again here.
        const OperatorKeys::Row row =
            OperatorKeys::For(where, key, Qt::KeyboardModifiers(modifiers));
        // QTEST compares with the named column of the current row and leaves the method on a
        // mismatch, so the projecting flag is looked at only when the command was right.
        QTEST(row.Does, "does");
        QTEST(row.ProjectsThumbnail, "projects");
    }
};

QTEST_GUILESS_MAIN(tst_OperatorKeys)
#include "tst_operatorkeys.moc"
