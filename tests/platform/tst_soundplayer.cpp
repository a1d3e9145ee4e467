#include "platform/ClipPlayerProcess.h"
#include "platform/SoundPlayer.h"
#include "tests/support/TestHome.h"

#include <QTest>

// The program's own player: a file it cannot play is reported, never
// passed over in silence, whether or not the machine has an audio output.
class tst_SoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void unplayableFilesAreReported_data();
    void unplayableFilesAreReported();
    void closeAllWithNothingOpen();
    void failingPlayerIsReported();
};

void tst_SoundPlayer::unplayableFilesAreReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "none.wav" << QByteArray();
    QTest::newRow("not sound") << "text.wav" << QByteArray("this is no wave file\n");
}

void tst_SoundPlayer::unplayableFilesAreReported() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestHome home;
    const QString path = home.File(name);
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(path);
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 30000);
    QVERIFY(!player.Playing());
    QVERIFY(!errors[0].isEmpty());
    player.CloseAll();
}

void tst_SoundPlayer::closeAllWithNothingOpen() {
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.CloseAll();
    QVERIFY(!player.Playing());
    QCOMPARE(errors, QStringList());
}

// The player beside the program dies as the sound starts: the operator hears
// of it in words, and the player still takes the next sound.
void tst_SoundPlayer::failingPlayerIsReported() {
    TestHome home;
    const QString sound = home.File(QStringLiteral("hymn.wav"));
    QFile f(sound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();
    const QString standIn = home.File(QStringLiteral("dying-player"));
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho ready 1\nread line\nexit 3\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ClipPlayerProcess::SetProgram(standIn);
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(sound);
    QTRY_COMPARE_WITH_TIMEOUT(errors,
                              QStringList{QStringLiteral("The media player "
                                                         "(canticorama-video) ended "
                                                         "unexpectedly.")},
                              30000);
    QVERIFY(!player.Playing());
    ClipPlayerProcess::SetProgram(QString());
    errors.clear();
    player.Play(home.File(QStringLiteral("none.wav")));
    QCOMPARE(errors.size(), 1);
}

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
