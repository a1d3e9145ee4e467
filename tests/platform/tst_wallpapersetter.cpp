#include "platform/WallpaperSetter.h"

#include <QTest>

// The settings programs that set the wallpaper on each desktop, with their
// argument lists; the first desktop of the list that is known counts.
class WallpaperSetterTest : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
};

void WallpaperSetterTest::commands_data() {
    const QString path = QStringLiteral("/home/op/My files/Canticorama wallpaper.bmp");
    const QString uri = QStringLiteral("file:///home/op/My%20files/Canticorama%20wallpaper.bmp");
    const auto gnome = [](const QString& key, const QString& value) {
        return QStringList{"gsettings", "set", "org.gnome.desktop.background", key, value};
    };
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<QList<QStringList>>("commands");
    QTest::newRow("GNOME") << "GNOME"
                           << QList<QStringList>{gnome("picture-uri", uri),
                                                 gnome("picture-uri-dark", uri)};
    QTest::newRow("Ubuntu's list")
        << "ubuntu:GNOME"
        << QList<QStringList>{gnome("picture-uri", uri), gnome("picture-uri-dark", uri)};
    QTest::newRow("MATE takes the path")
        << "MATE"
        << QList<QStringList>{
               {"gsettings", "set", "org.mate.background", "picture-filename", path}};
    QTest::newRow("Cinnamon") << "X-Cinnamon"
                              << QList<QStringList>{{"gsettings", "set",
                                                     "org.cinnamon.desktop.background",
                                                     "picture-uri", uri}};
    QTest::newRow("KDE") << "KDE" << QList<QStringList>{{"plasma-apply-wallpaperimage", path}};
    QTest::newRow("LXQt") << "LXQt" << QList<QStringList>{{"pcmanfm-qt", "--set-wallpaper", path}};
    QTest::newRow("unknown") << "openbox" << QList<QStringList>{};
    QTest::newRow("none") << "" << QList<QStringList>{};
}

void WallpaperSetterTest::commands() {
    QFETCH(QString, desktops);
    QFETCH(QList<QStringList>, commands);
    QCOMPARE(WallpaperSetter::CommandsFor(
                 desktops, QStringLiteral("/home/op/My files/Canticorama wallpaper.bmp")),
             commands);
}

QTEST_MAIN(WallpaperSetterTest)
#include "tst_wallpapersetter.moc"
