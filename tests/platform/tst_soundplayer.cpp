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

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
