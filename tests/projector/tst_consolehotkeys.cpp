#include "projector/ConsoleHotKeys.h"

#include <QTest>

// Qt's key events as the console's hot keys read them: the Windows key code
// and shift mask, and the part a Ctrl key projects.
class tst_ConsoleHotKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
};

void tst_ConsoleHotKeys::keys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("part");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("Ctrl+%d", d)
            << int(Qt::Key_0) + d << ctrl << 48 + d << 2 << QStringLiteral("Verse %1").arg(d);
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 48 << 2 << "Verse 10";
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << 189 << 2 << "Verse 11";
    QTest::newRow("Ctrl+equals") << int(Qt::Key_Equal) << ctrl << 187 << 2 << "Verse 12";
    for (int f = 3; f <= 7; ++f)
        QTest::addRow("Ctrl+F%d", f) << int(Qt::Key_F1) + f - 1 << ctrl << 111 + f << 2
                                     << QStringLiteral("Chorus %1").arg(f - 2);
    for (int f = 8; f <= 12; ++f)
        QTest::addRow("Ctrl+F%d", f) << int(Qt::Key_F1) + f - 1 << ctrl << 111 + f << 2
                                     << QStringLiteral("Bridge %1").arg(f - 7);
    // Ctrl alone: with Shift or Alt held the same keys project nothing.
    QTest::newRow("Ctrl+Shift+5 as typed") << int(Qt::Key_Percent) << ctrl + shift << 53 << 3 << "";
    QTest::newRow("Ctrl+Shift+5 as sent") << int(Qt::Key_5) << ctrl + shift << 53 << 3 << "";
    QTest::newRow("Ctrl+Alt+1") << int(Qt::Key_1) << ctrl + int(Qt::AltModifier) << 49 << 6 << "";
    QTest::newRow("1 alone") << int(Qt::Key_1) << 0 << 49 << 0 << "";
    QTest::newRow("F3 alone") << int(Qt::Key_F3) << 0 << 114 << 0 << "";
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 112 << 2 << "";
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 113 << 2 << "";
    // The keypad's minus and Ctrl+keypad digits are other keys.
    QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << ctrl + keypad << 0 << 2 << "";
    QTest::newRow("Ctrl+keypad 1") << int(Qt::Key_1) << ctrl + keypad << 97 << 2 << "";
    // The keypad with NumLock on sends digits, off the keys printed under
    // them, which are those keys and no keypad digit.
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("keypad %d, NumLock on", d)
            << int(Qt::Key_0) + d << keypad << 96 + d << 0 << "";
    const Qt::Key numLockOff[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                  Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                  Qt::Key_Up,     Qt::Key_PageUp};
    const int printedCode[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33};
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("keypad %d, NumLock off", d)
            << int(numLockOff[d]) << keypad << printedCode[d] << 0 << "";
    // The same keys off the keypad are the arrows the macro player reads.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37 << 0 << "";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 39 << 0 << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40 << 0 << "";
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13 << 0 << "";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13 << 0 << "";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27 << 0 << "";
    QTest::newRow("a letter") << int(Qt::Key_Q) << 0 << 81 << 0 << "";
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << 0 << 1 << "";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 0 << 0 << "";
}

void tst_ConsoleHotKeys::keys() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, shift);
    QFETCH(QString, part);
    const ConsoleHotKeys::Key key = ConsoleHotKeys::FromQt(qtKey, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(key.KeyCode, code);
    QCOMPARE(key.Shift, shift);
    QCOMPARE(ConsoleHotKeys::PartLabel(key.KeyCode, key.Shift), part);
}

QTEST_MAIN(tst_ConsoleHotKeys)
#include "tst_consolehotkeys.moc"
