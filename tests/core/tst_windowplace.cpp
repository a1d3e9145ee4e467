#include "core/FormRegistry.h"
#include "core/OperatorWindow.h"
#include "core/WindowPlace.h"

#include <QTest>
#include <QWidget>

namespace {

// The five settings of one window's place.
struct PlaceSettings {
    qint16 state = 0;
    qint32 width = 0, height = 0, left = 0, top = 0;
    WindowPlace Place() { return WindowPlace(state, width, height, left, top); }
};

class Window : public QWidget, public OperatorWindow {};

} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void comesBackWhereLeft_data();
    void comesBackWhereLeft();
};

void WindowPlaceTest::comesBackWhereLeft_data() {
    QTest::addColumn<int>("earlierState");
    QTest::addColumn<int>("leftState");
    QTest::addColumn<int>("restoredState");
    QTest::addColumn<bool>("takesNewPlace");
    QTest::newRow("normal") << 0 << 0 << 0 << true;
    QTest::newRow("maximised keeps the last normal place") << 0 << 2 << 2 << false;
    QTest::newRow("minimised comes back normal") << 0 << 1 << 0 << false;
    QTest::newRow("minimised comes back maximised") << 2 << 1 << 2 << false;
    QTest::newRow("maximised once, now normal") << 2 << 0 << 0 << true;
}

// Saved from a window the operator left in leftState over a place recorded
// earlier, then restored onto a new window as the next opening does.
void WindowPlaceTest::comesBackWhereLeft() {
    QFETCH(int, earlierState);
    QFETCH(int, leftState);
    QFETCH(int, restoredState);
    QFETCH(bool, takesNewPlace);
    const QRect earlier(40, 30, 300, 200);
    const QRect moved(120, 90, 520, 410);
    PlaceSettings settings{qint16(earlierState), earlier.width() * 15, earlier.height() * 15,
                           earlier.left() * 15, earlier.top() * 15};

    Window left;
    left.setGeometry(moved);
    left.show();
    QVERIFY(QTest::qWaitForWindowExposed(&left, 30000));
    SetFormWindowState(&left, leftState);
    settings.Place().Save(&left);
    QCOMPARE(int(settings.state), restoredState);

    Window next;
    settings.Place().Restore(&next);
    QCOMPARE(FormWindowState(&next), restoredState);
    // Only a window restored normal rescales its controls from its first
    // resize on; a maximised one starts when it is brought back normal.
    QCOMPARE(next.ResizesControls(), restoredState == 0);
    if (restoredState == 0)
        QCOMPARE(next.geometry(), takesNewPlace ? moved : earlier);
    else
        QCOMPARE(
            QRect(settings.left / 15, settings.top / 15, settings.width / 15, settings.height / 15),
            takesNewPlace ? moved : earlier);
}

QTEST_MAIN(WindowPlaceTest)
#include "tst_windowplace.moc"
