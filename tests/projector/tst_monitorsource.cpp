/*
 * Runs clsMonitors on the real MonitorSource::Desktop() instead of a fake, with main() describing
 * two screens to Qt in a temporary file before the application object exists.
 */
#include "projector/MonitorSource.h"
#include "projector/clsMonitors.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Qt's own screens, laid out by the offscreen platform's configuration file:
// a monitor left of the primary one is numbered first.
class MonitorSourceTest : public QObject {
    Q_OBJECT
private slots:
    void qtScreensInProbeOrder();
};

void MonitorSourceTest::qtScreensInProbeOrder() {
    MonitorSource& desktop = MonitorSource::Desktop();
    QCOMPARE(desktop.MonitorCount(), 2);
    // The bounding box of both screens: 1280 + 1920 = 3200 wide, and as high as the taller one,
    // 1080.
    QCOMPARE(desktop.VirtualScreen(), QRect(0, 0, 3200, 1080));
    clsMonitors monitors(desktop);
    QCOMPARE(monitors.Count(), 2);
    QCOMPARE(monitors.Monitor(1)->Left(), 0);
    QCOMPARE(monitors.Monitor(1)->Width(), 1280);
    QCOMPARE(monitors.Monitor(2)->Left(), 1280);
    QCOMPARE(monitors.Monitor(2)->Width(), 1920);
    QCOMPARE(monitors.Monitor(2)->Height(), 1080);
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // The screen listed first lies on the right.
    file.write(R"({"screens":[
        {"name":"B","x":1280,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1},
        {"name":"A","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // Closing flushes the buffered text, so the platform plugin finds the complete file when it
    // reads it.
    file.close();
    // Must come before the QGuiApplication, whose constructor picks and loads the platform plugin;
    // set later, it would have no effect on the screens.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toUtf8());
    QGuiApplication app(argc, argv);
    MonitorSourceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monitorsource.moc"
