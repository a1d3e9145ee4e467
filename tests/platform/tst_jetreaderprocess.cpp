// The Jet reader's limits hold whatever the reader does: each row stands for
// a way libmdb was seen to misbehave on a damaged file, played by a shell
// script. The caller is told why, in words, and nothing of the reader is
// left running, whatever it started.
#include "platform/JetReaderProcess.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString Title = QStringLiteral("The Jet reader (canticorama-jetread)");

// The ids the stand-ins give, its own first (its process group's): through
// a pipe they inherit, since the reader may write no file.
class Ids {
public:
    Ids() {
        if (::pipe(m_fds) != 0)
            m_fds[0] = m_fds[1] = -1;
        else
            ::fcntl(m_fds[0], F_SETFL, O_NONBLOCK);
    }
    ~Ids() {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    // The stand-in's body after it has given its own id.
    QString StandIn(const TestHome& home, const QByteArray& body) const {
        return WriteStandIn(home.File(QStringLiteral("jetread")),
                            "exec 3>&" + QByteArray::number(m_fds[1]) + "\necho $$ >&3\n" + body);
    }
    // What the stand-in has given so far.
    QList<qint64> Given() {
        char bytes[256];
        const ssize_t size = ::read(m_fds[0], bytes, sizeof bytes);
        if (size > 0)
            m_given += QByteArray(bytes, size);
        QList<qint64> ids;
        for (const QByteArray& id : m_given.split('\n'))
            if (id.toLongLong() > 0)
                ids << id.toLongLong();
        return ids;
    }

private:
    int m_fds[2];
    QByteArray m_given;
};

// Pauses as the program's pacer, and at each pause tries its act until the
// act says it is done.
class ActingPacer : public Pacer {
public:
    explicit ActingPacer(std::function<bool()> act) : m_act(std::move(act)) {}
    void Sleep(int ms) override {
        if (m_act && m_act())
            m_act = {};
        Pacer::Sleep(ms);
    }

private:
    std::function<bool()> m_act;
};

// The program's waits are pacer's for the object's life.
struct PacerFor {
    explicit PacerFor(Pacer& pacer) { Services::SetPacer(&pacer); }
    ~PacerFor() { Services::SetPacer(nullptr); }
};
} // namespace

class JetReaderProcessTest : public QObject {
    Q_OBJECT
private slots:
    void readerEndsAndIsTold_data();
    void readerEndsAndIsTold();
    void waitIsThePacers_data();
    void waitIsThePacers();
    void readerBesideTheProgram();
};

void JetReaderProcessTest::readerEndsAndIsTold_data() {
    QTest::addColumn<QByteArray>("body");
    // The reader's time; the rows that wait it out have a short one.
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("reply");
    // Any of these, as the build limits the reader.
    QTest::addColumn<QStringList>("told");
    const int lasting = JetReaderProcess::Limits().milliseconds;
    const QString late = Title + " did not finish within 2 seconds.";
    QTest::newRow("replies") << QByteArray("printf 'CJR1'; printf 'noise' >&2\n") << lasting
                             << QByteArray("CJR1") << QStringList();
    QTest::newRow("leaves a child behind")
        << QByteArray("sleep 600 &\necho $! >&3\nprintf 'CJR1'\n") << lasting << QByteArray("CJR1")
        << QStringList();
    QTest::newRow("hangs") << QByteArray("exec sleep 600\n") << 2000 << QByteArray()
                           << QStringList{late};
    QTest::newRow("loops") << QByteArray("while :; do :; done\n") << 2000 << QByteArray()
                           << QStringList{late};
    QTest::newRow("floods its error output") << QByteArray("exec yes 'sequence error!' >&2\n")
                                             << 2000 << QByteArray() << QStringList{late};
    // Past the reply's bound well within its time: reading 128 MB through the
    // pipe takes seconds of its own in a sanitized build on a busy machine.
    QTest::newRow("floods past the bound")
        << QByteArray("exec yes\n") << 120000 << QByteArray()
        << QStringList{Title + " sent more than it should have."};
    // Touches every page it takes, as libmdb does with what it allocates;
    // stopped by the address space limit where the build sets one.
    QTest::newRow("takes memory") << QByteArray(
                                         "exec perl -e 'my @a; push @a, q(x) x 1048576 while 1'\n")
                                  << lasting << QByteArray()
                                  << QStringList{Title + " took more memory than it may.",
                                                 Title + " failed with exit code 1."};
    QTest::newRow("writes a file")
        << QByteArray("printf 'CJR1'; echo x > \"$(dirname \"$0\")/written\"\n") << lasting
        << QByteArray() << QStringList{Title + " crashed."};
    QTest::newRow("crashes") << QByteArray("printf 'CJR1'; kill -SEGV $$\n") << lasting
                             << QByteArray() << QStringList{Title + " crashed."};
    QTest::newRow("fails at once")
        << QByteArray("printf 'CJR1'; exit 1\n") << lasting << QByteArray()
        << QStringList{Title + " failed with exit code 1."};
    QTest::newRow("missing") << QByteArray() << lasting << QByteArray()
                             << QStringList{Title + " could not be started."};
}

void JetReaderProcessTest::readerEndsAndIsTold() {
    QFETCH(QByteArray, body);
    QFETCH(int, ms);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, told);
    TestHome home(false);
    Ids ids;
    const QString program =
        body.isEmpty() ? home.File(QStringLiteral("none")) : ids.StandIn(home, body);
    JetReaderProcess::Limits limits;
    limits.milliseconds = ms;
    limits.bytes = 64 * 1024 * 1024;
    QString why;
    const std::optional<QByteArray> read = JetReaderProcess::Run(program, {"x.mdb"}, limits, &why);
    QCOMPARE(read.value_or(QByteArray()), reply);
    QCOMPARE(read.has_value(), !reply.isNull());
    if (told.isEmpty())
        QVERIFY(why.isEmpty());
    else
        QVERIFY2(told.contains(why), qPrintable(why));
    // The words reach the operator's box, but for the reader's own answer
    // that the file is none it can read.
    QCOMPARE(JetReaderProcess::LastFailure(),
             why == Title + " failed with exit code 1." ? QString() : why);
    if (body.isEmpty())
        return;
    const QList<qint64> given = ids.Given();
    QCOMPARE(given.size(), body.contains("$!") ? 2 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(GroupGone(given.first()), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(given.last()), EventTimeoutMs);
    QVERIFY(!QFileInfo(home.File(QStringLiteral("written"))).size());
}

void JetReaderProcessTest::waitIsThePacers_data() {
    QTest::addColumn<bool>("ending");
    // The reader answers only once the program's wait has paused.
    QTest::newRow("reply within the wait") << false;
    // SIGTERM while the reader hangs: the wait returns at once.
    QTest::newRow("program ending") << true;
}

void JetReaderProcessTest::waitIsThePacers() {
    QFETCH(bool, ending);
    TestHome home(false);
    Ids ids;
    const QString go = home.File(QStringLiteral("go"));
    const QString program =
        ids.StandIn(home, ending ? QByteArray("exec sleep 600\n")
                                 : "while [ ! -e \"" + go.toUtf8() +
                                       "\" ]; do sleep 0.01; done\nprintf 'CJR1'\n");
    ActingPacer pacer([&] {
        if (!ending)
            return QFile(go).open(QIODevice::WriteOnly);
        // Once the reader runs, as the signal would find it.
        if (ids.Given().isEmpty())
            return false;
        ProgramEnd::NoteFromSignal();
        return true;
    });
    const PacerFor installed(pacer);
    JetReaderProcess::Limits limits;
    limits.milliseconds = 60000;
    QElapsedTimer clock;
    clock.start();
    QString why;
    const std::optional<QByteArray> read = JetReaderProcess::Run(program, {"x.mdb"}, limits, &why);
    ProgramEnd::Clear();
    QVERIFY2(clock.elapsed() < limits.milliseconds / 2,
             qPrintable(QString::number(clock.elapsed())));
    if (ending) {
        QVERIFY(!read);
        QCOMPARE(why, Title + " was stopped: the program is ending.");
    } else {
        QCOMPARE(read, QByteArray("CJR1"));
    }
    const QList<qint64> given = ids.Given();
    QCOMPARE(given.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(GroupGone(given.first()), EventTimeoutMs);
}

void JetReaderProcessTest::readerBesideTheProgram() {
    const QFileInfo reader(JetReaderProcess::Program());
    QCOMPARE(reader.absolutePath(), QCoreApplication::applicationDirPath());
    QCOMPARE(reader.fileName(), QStringLiteral("canticorama-jetread"));
    QVERIFY(reader.isExecutable());
}

QTEST_GUILESS_MAIN(JetReaderProcessTest)
#include "tst_jetreaderprocess.moc"
