#include "platform/WallpaperSetter.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The settings programs that set the wallpaper on each desktop, with their
// argument lists; the first desktop of the list that is known counts.
class WallpaperSetterTest : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void xfceSetsEveryMonitorAndWorkspace();
    void plasmaWallpaperFromItsSettingsFile();
    void temporaryWallpaperIsPutBack_data();
    void temporaryWallpaperIsPutBack();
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

void WallpaperSetterTest::xfceSetsEveryMonitorAndWorkspace() {
    const QStringList properties{"/backdrop/screen0/monitorHDMI-1/workspace0/last-image",
                                 "/backdrop/screen0/monitorHDMI-1/workspace1/last-image",
                                 "/backdrop/screen0/monitoreDP-1/workspace0/last-image"};
    const QList<QStringList> commands =
        WallpaperSetter::CommandsFor(QStringLiteral("XFCE"), QStringLiteral("/p.bmp"), properties);
    QCOMPARE(commands.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(commands[i], (QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p",
                                           properties[i], "-s", "/p.bmp"}));
    // Each read as it is set.
    const QList<WallpaperSetter::Setting> settings =
        WallpaperSetter::SettingsFor(QStringLiteral("XFCE"), properties);
    QCOMPARE(settings[1].Read,
             (QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p", properties[1]}));
    // None listed: the first monitor's first workspace.
    QCOMPARE(
        WallpaperSetter::CommandsFor(QStringLiteral("XFCE"), QStringLiteral("/p.bmp")),
        (QList<QStringList>{{"xfconf-query", "-c", "xfce4-desktop", "-p",
                             "/backdrop/screen0/monitor0/workspace0/last-image", "-s", "/p.bmp"}}));
}

void WallpaperSetterTest::plasmaWallpaperFromItsSettingsFile() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("appletsrc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Containments][1]\nplugin=org.kde.panel\n\n"
               "[Containments][2][Wallpaper][org.kde.color][General]\nColor=0,0,0\n\n"
               "[Containments][3][Wallpaper][org.kde.image][General]\n"
               "Image=file:///usr/share/wallpapers/Next/contents/images/1920x1080.png\n");
    file.close();
    QCOMPARE(WallpaperSetter::PlasmaWallpaper(file.fileName()),
             QStringLiteral("/usr/share/wallpapers/Next/contents/images/1920x1080.png"));
    QCOMPARE(WallpaperSetter::PlasmaWallpaper(dir.filePath(QStringLiteral("none"))), QString());
}

// "Temporarily": the desktop's wallpaper is read before it changes and set
// back when the program ends; a lasting one since is kept. A gsettings of
// the test's own keeps each key in a file.
void WallpaperSetterTest::temporaryWallpaperIsPutBack_data() {
    QTest::addColumn<bool>("thenPermanent");
    QTest::newRow("temporary") << false;
    QTest::newRow("temporary, then permanent") << true;
}

void WallpaperSetterTest::temporaryWallpaperIsPutBack() {
    QFETCH(bool, thenPermanent);
    QTemporaryDir bin;
    QFile program(bin.filePath(QStringLiteral("gsettings")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\nf='%1/'\"$3\"\n"
                                 "if [ \"$1\" = get ]; then cat \"$f\"; else printf '%s' \"$4\" "
                                 "> \"$f.part\" && mv \"$f.part\" \"$f\"; fi\n")
                      .arg(bin.path())
                      .toUtf8());
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto key = [&bin](const char* name) {
        QFile file(bin.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    for (const char* name : {"picture-uri", "picture-uri-dark"}) {
        QFile file(bin.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("'file:///usr/share/backgrounds/") + name + ".png'\n");
    }
    const QByteArray path = qgetenv("PATH");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    });
    WallpaperSetter* setter = WallpaperSetter::Current();
    QVERIFY(setter);
    QVERIFY(setter->SetWallpaper(QStringLiteral("/tmp/Canticorama wallpaper.bmp"), false));
    const QString shown = QStringLiteral("file:///tmp/Canticorama%20wallpaper.bmp");
    QTRY_COMPARE_WITH_TIMEOUT(key("picture-uri"), shown, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(key("picture-uri-dark"), shown, 30000);
    // A second temporary picture keeps the first reading.
    QVERIFY(setter->SetWallpaper(QStringLiteral("/tmp/second.bmp"), false));
    QTRY_COMPARE_WITH_TIMEOUT(key("picture-uri"), QStringLiteral("file:///tmp/second.bmp"), 30000);
    if (thenPermanent) {
        QVERIFY(setter->SetWallpaper(QStringLiteral("/tmp/kept.bmp"), true));
        QTRY_COMPARE_WITH_TIMEOUT(key("picture-uri"), QStringLiteral("file:///tmp/kept.bmp"),
                                  30000);
    }
    setter->RestoreWallpaper();
    QCOMPARE(key("picture-uri"),
             thenPermanent ? QStringLiteral("file:///tmp/kept.bmp")
                           : QStringLiteral("'file:///usr/share/backgrounds/picture-uri.png'"));
    if (!thenPermanent)
        QCOMPARE(key("picture-uri-dark"),
                 QStringLiteral("'file:///usr/share/backgrounds/picture-uri-dark.png'"));
}

QTEST_MAIN(WallpaperSetterTest)
#include "tst_wallpapersetter.moc"
