/*
 * Checks how clsMonitors turns the screens of a FakeMonitors into numbered records, and which
 * count clsDeskTop takes from the same source. Each test fills its own fake before building the
 * objects under test on it. After a later change to the fake, Refresh() brings the records up to
 * date, while the desktop object keeps its first count.
 */
#include "projector/clsDeskTop.h"
#include "projector/clsMonitors.h"
#include "tests/projector/FakeMonitors.h"

#include <QTest>

// Each monitor as "left,top,width,height" in the order the probe numbers them.
static QStringList layout(const clsMonitors& monitors) {
    QStringList out;
    // Numbers run from 1 to Count() inclusive. Monitor() gives a null result just outside that
    // range, so these bounds are what allow the unchecked dereference below.
    for (int n = 1; n <= monitors.Count(); ++n) {
        const auto m = monitors.Monitor(n);
        out << QStringLiteral("%1,%2,%3,%4")
                   .arg(m->Left())
                   .arg(m->Top())
                   .arg(m->Width())
                   .arg(m->Height());
    }
    return out;
}

class MonitorsTest : public QObject {
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void oneMonitorRecord();
    void fallbackWithoutMonitorCount();
    void refreshKeepsHandedOutRecords();
};

void MonitorsTest::numbering_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QStringList>("numbered");
    // A negative value makes numbering() skip the probe check, so only the first row pins the
    // number of probes.
    QTest::addColumn<int>("probes");
    const QRect primary(0, 0, 1024, 768);
    QTest::newRow("second on the right") << QList<QRect>{primary, {1024, 0, 800, 600}}
                                         << QStringList{"0,0,1024,768", "1024,0,800,600"} << 6;
    QTest::newRow("second on the left") << QList<QRect>{primary, {-1280, 0, 1280, 1024}}
                                        << QStringList{"-1280,0,1280,1024", "0,0,1024,768"} << -1;
    QTest::newRow("second above") << QList<QRect>{primary, {0, -768, 1024, 768}}
                                  << QStringList{"0,-768,1024,768", "0,0,1024,768"} << -1;
    // The lower screen is added first yet numbered second: position decides the order, not the
    // order of adding.
    QTest::newRow("below comes after") << QList<QRect>{{0, 768, 1024, 768}, primary}
                                       << QStringList{"0,0,1024,768", "0,768,1024,768"} << -1;
    // The 320 by 240 screen gets no record, although NumberMonitors() must still report both
    // screens.
    QTest::newRow("small monitor missed")
        << QList<QRect>{primary, {1024, 0, 320, 240}} << QStringList{"0,0,1024,768"} << -1;
    QTest::newRow("three monitors")
        << QList<QRect>{primary, {1024, 0, 1920, 1080}, {-1280, 0, 1280, 800}}
        << QStringList{"-1280,0,1280,800", "0,0,1024,768", "1024,0,1920,1080"} << -1;
}

void MonitorsTest::numbering() {
    QFETCH(QList<QRect>, screens);
    QFETCH(QStringList, numbered);
    QFETCH(int, probes);
    FakeMonitors fake;
    for (const QRect& r : screens)
        fake.Add(r);
    clsDeskTop desk(fake);
    QCOMPARE(desk.NumberMonitors(), qint16(screens.size()));
    // Drops probes made on behalf of the desktop object, so that the comparison below covers
    // clsMonitors alone.
    fake.probes = 0;
    clsMonitors monitors(fake);
    QCOMPARE(layout(monitors), numbered);
    if (probes >= 0)
        QCOMPARE(fake.probes, probes);
}

void MonitorsTest::oneMonitorRecord() {
    FakeMonitors fake;
    // The second rectangle is the work area: it starts at 30 and is 738 high, so WorkBottom() is
    // 30 + 738 = 768. Right() is likewise left plus width, 1024, where QRect::right() would give
    // 1023.
    fake.Add({0, 0, 1024, 768}, {0, 30, 1024, 738});
    clsMonitors monitors(fake);
    QCOMPARE(monitors.Count(), 1);
    const auto m = monitors.Monitor(1);
    QCOMPARE(m->Handle(), 1);
    QCOMPARE(monitors.Key(1), QStringLiteral("1"));
    QCOMPARE(m->Right(), 1024);
    QCOMPARE(m->Bottom(), 768);
    QCOMPARE(m->WorkTop(), 30);
    QCOMPARE(m->WorkBottom(), 768);
    QVERIFY(!monitors.Monitor(2));
    QVERIFY(!monitors.Monitor(0));
}

void MonitorsTest::fallbackWithoutMonitorCount() {
    FakeMonitors fake;
    fake.Add({0, 0, 1920, 1080});
    // With a count of zero the 1920 by 1080 screen is passed over: one record with handle 0 takes
    // the primary size, and its work area reaches the same right and bottom edges.
    fake.reportedCount = 0;
    fake.primarySize = {1280, 800};
    clsDeskTop desk(fake);
    QCOMPARE(desk.NumberMonitors(), qint16(0));
    clsMonitors monitors(fake);
    QCOMPARE(monitors.Count(), 1);
    QCOMPARE(monitors.Key(1), QStringLiteral("0"));
    const auto m = monitors.Monitor(1);
    QCOMPARE(m->Handle(), 0);
    QCOMPARE(m->Width(), 1280);
    QCOMPARE(m->Height(), 800);
    QCOMPARE(m->WorkRight(), 1280);
    QCOMPARE(m->WorkBottom(), 800);
}

void MonitorsTest::refreshKeepsHandedOutRecords() {
    FakeMonitors fake;
    fake.Add({0, 0, 1024, 768});
    fake.Add({1024, 0, 800, 600});
    clsDeskTop desk(fake);
    clsMonitors monitors(fake);
    // Held across both refreshes; the second drops the screen it describes, yet its values must
    // stay readable.
    const auto before = monitors.Monitor(2);
    monitors.Refresh();
    // An unchanged source gives the same two entries again, so Refresh() must replace the list and
    // not append to it.
    QCOMPARE(layout(monitors), (QStringList{"0,0,1024,768", "1024,0,800,600"}));
    fake.screens.removeLast();
    monitors.Refresh();
    QCOMPARE(monitors.Count(), 1);
    QCOMPARE(before->Width(), 800);
    QCOMPARE(before->Left(), 1024);
    // The count is read once, when the desktop object is made.
    QCOMPARE(desk.NumberMonitors(), qint16(2));
}

QTEST_APPLESS_MAIN(MonitorsTest)
#include "tst_monitors.moc"
