// The Flash player beside the program as the operator meets its faults,
// played by stand-ins: one that never answers and one that hangs in the
// middle of a movie. Nothing waits on it, neither the movie's start nor the
// window's closing; a hung one is ended with its window and the operator is
// told in words, as a step of its own.
#include "media/FlashPlayer.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

QString StandIn(TestHome& home, const QByteArray& body) {
    return WriteStandIn(home.File(QStringLiteral("canticorama-flash")),
                        "echo $$ > \"$(dirname \"$0\")/pid\"\n" + body);
}

qint64 IdIn(TestHome& home) {
    return IdWrittenTo(home.File(QStringLiteral("pid")));
}

QString Movie(TestHome& home) {
    const QString path = home.File(QStringLiteral("hymn.swf"));
    QFile movie(path);
    if (movie.open(QIODevice::WriteOnly))
        movie.write("FWS");
    return path;
}

} // namespace

class TestFlashCompanion : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        FlashPlayer::SetProgram(QString());
        FlashPlayer::SetHangMs(10000);
    }

    // A player that never says a word: the movie is set at once and the
    // window closes at once; the player goes.
    void NeverAnswers() {
        TestHome home;
        FlashPlayer::SetProgram(StandIn(home, "exec sleep 600\n"));
        auto player = std::make_unique<FlashPlayer>();
        player->resize(320, 240);
        player->show();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(player->SetMovie(Movie(home)), QString());
        player->SetPlaying(true);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        const qint64 pid = IdIn(home);
        QVERIFY(pid > 0);
        clock.restart();
        player.reset();
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), EventTimeoutMs);
    }

    // A player that hangs with the movie on the screen: it is ended, its
    // window with it, and the failure names the movie and the cause.
    void HangsMidMovie() {
        TestHome home;
        FlashPlayer::SetProgram(
            StandIn(home, "echo ready\nwhile read line; do case \"$line\" in movie*) "
                          "echo 'shown 2 12'; exec sleep 600;; ping*) echo \"pong\";; esac; "
                          "done\n"));
        FlashPlayer::SetHangMs(1500);
        FlashPlayer player;
        QSignalSpy failed(&player, &FlashPlayer::Failed);
        player.resize(320, 240);
        player.show();
        const QString movie = Movie(home);
        QCOMPARE(player.SetMovie(movie), QString());
        QTRY_VERIFY_WITH_TIMEOUT(player.FrameShown(), EventTimeoutMs);
        const qint64 pid = IdIn(home);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, EventTimeoutMs);
        QCOMPARE(failed[0][0].toString(),
                 FlashPlayer::CannotPlay(movie, QStringLiteral("The Flash player "
                                                               "(canticorama-flash) stopped "
                                                               "answering.")));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), EventTimeoutMs);
        QVERIFY(!player.Playing());
    }
};

QTEST_MAIN(TestFlashCompanion)

#include "tst_flashcompanion.moc"
