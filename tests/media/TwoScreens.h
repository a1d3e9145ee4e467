/*
 * Describes two monitors in a temporary JSON file, points Qt's offscreen platform at it and runs
 * the test object in an application started on that layout. The result is QtTest's own, or 1 when
 * the file cannot be opened.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

// Runs a test under the offscreen platform with two monitors: the primary
// one at the origin, 1280 x 800, and second where the test puts it.
inline int RunOnTwoScreens(QObject& test, int argc, char* argv[], const QRect& second) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens":[)"
                              R"({"name":"A","x":0,"y":0,"width":1280,"height":800,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1},)"
                              R"({"name":"B","x":%1,"y":%2,"width":%3,"height":%4,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   .arg(second.x())
                   .arg(second.y())
                   .arg(second.width())
                   .arg(second.height())
                   .toUtf8());
    // Closed first, so that the whole text is on disk when the platform reads it.
    file.close();
    // Must be set before QApplication is constructed, which loads the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
