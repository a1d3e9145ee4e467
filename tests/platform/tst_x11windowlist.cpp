// Whether another program's window covers the projector window, decided
// from what the X server tells of the windows above it: the program's own
// windows and its running companions' (the clip player's, the Flash
// player's) are left over it.
#include "platform/X11WindowList.h"

#include <QTest>

namespace {
using Above = X11WindowList::Above;
using Stack = std::vector<Above>;
using Processes = std::vector<qint64>;

const QRect Projector(1280, 0, 1920, 1080);
constexpr qint64 Self = 100, Clip = 200, Flash = 300, Other = 400;
const QRect OverProjector(1300, 20, 400, 300);
const QRect OnConsole(20, 20, 400, 300);
} // namespace

class tst_X11WindowList : public QObject {
    Q_OBJECT
private slots:
    void otherProgramCovers_data();
    void otherProgramCovers();
};

void tst_X11WindowList::otherProgramCovers_data() {
    QTest::addColumn<Stack>("above");
    QTest::addColumn<Processes>("own");
    QTest::addColumn<bool>("covers");
    const Processes running{Self, Clip, Flash};
    QTest::newRow("nothing above") << Stack{} << running << false;
    QTest::newRow("another program") << Stack{{true, Other, OverProjector}} << running << true;
    QTest::newRow("the program's own") << Stack{{true, Self, OverProjector}} << running << false;
    QTest::newRow("the clip player") << Stack{{true, Clip, OverProjector}} << running << false;
    QTest::newRow("the Flash player over the clip player")
        << Stack{{true, Clip, OverProjector}, {true, Flash, Projector}} << running << false;
    QTest::newRow("another program under the clip player")
        << Stack{{true, Other, OverProjector}, {true, Clip, Projector}} << running << true;
    // A companion let go no longer counts: a window of its pid left over
    // the projector is not the program's.
    QTest::newRow("the clip player, let go")
        << Stack{{true, Clip, OverProjector}} << Processes{Self, Flash} << true;
    QTest::newRow("naming no process") << Stack{{true, 0, OverProjector}} << running << true;
    QTest::newRow("another program's, hidden")
        << Stack{{false, Other, OverProjector}} << running << false;
    QTest::newRow("another program's, on the console")
        << Stack{{true, Other, OnConsole}} << running << false;
    QTest::newRow("another program's, its place unread")
        << Stack{{true, Other, QRect()}} << running << false;
}

void tst_X11WindowList::otherProgramCovers() {
    QFETCH(Stack, above);
    QFETCH(Processes, own);
    QFETCH(bool, covers);
    QCOMPARE(X11WindowList::OtherProgramCovers(above, Projector, own), covers);
}

QTEST_GUILESS_MAIN(tst_X11WindowList)

#include "tst_x11windowlist.moc"
