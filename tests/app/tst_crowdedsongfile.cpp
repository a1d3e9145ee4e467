#include "app/Main.h"
#include "console/ConsoleKeyboard.h"
#include "console/SongCutNotice.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "core/OperatorWindow.h"
#include "platform/DbConnection.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/ListedSongs.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>
#include <SQLiteCpp/Database.h>
#include <ctime>

// A song file of a million songs of one line each, one of them a song whose
// every part holds a million lines: the console opens on it and shows that
// song in bounded time and memory, showing what the projector would (its
// lines, the songs a list holds) and saying once what it leaves out.
class CrowdedSongFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void consoleShowsTheFileCut();
    void cleanupTestCase();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ProgramStart> m_start;
};

namespace {
using L = SongFileLayout;
constexpr int Songs = 1000000;
constexpr int PartLines = 1000000;
const QString Crowded = QStringLiteral("A song of a million lines");

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The process's peak resident memory since the last ResetPeak, in MB.
void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
double PeakMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QString Quoted(int field) {
    return QLatin1Char('"') + L::FieldName(field) + QLatin1Char('"');
}

// The songs are made by SQLite itself: a million songs through the program's
// own writer would take the test minutes.
void FillSongFile(const QString& path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    const QString table = QLatin1Char('"') + L::SongTable() + QLatin1Char('"');
    db.exec("BEGIN");
    SQLite::Statement crowded(db, (QStringLiteral("INSERT INTO %1(%2, %3) VALUES(?, '900000000')")
                                       .arg(table, Quoted(L::Title), Quoted(L::RecordId)))
                                      .toStdString());
    crowded.bind(1, Crowded.toStdString());
    crowded.exec();
    const qint64 id = db.getLastInsertRowid();
    // Every verse, chorus and bridge a million short lines.
    const std::string lines = QStringLiteral("la\r\n").repeated(PartLines).chopped(2).toStdString();
    QStringList parts;
    for (int n = 1; n <= L::Verses; ++n)
        parts << Quoted(L::Verse(n)) + QStringLiteral(" = ?1");
    for (int n = 1; n <= L::Choruses; ++n)
        parts << Quoted(L::Chorus(n)) + QStringLiteral(" = ?1")
              << Quoted(L::Bridge(n)) + QStringLiteral(" = ?1");
    SQLite::Statement fill(db, (QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?2")
                                    .arg(table, parts.join(QStringLiteral(", "))))
                                   .toStdString());
    fill.bind(1, lines);
    fill.bind(2, static_cast<int64_t>(id));
    fill.exec();
    db.exec((QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n "
                            "WHERE k < %1) INSERT INTO %2(%3, %4, %5) SELECT printf('Song %07d', "
                            "k), k, 'la' FROM n")
                 .arg(Songs)
                 .arg(table, Quoted(L::Title), Quoted(L::RecordId), Quoted(L::Verse(1))))
                .toStdString());
    db.exec("COMMIT");
}

// Answers every box with OK and keeps what it was asked.
class Answers : public Prompter {
public:
    Answers() { Services::SetPrompter(this); }
    ~Answers() override { Services::SetPrompter(nullptr); }
    int MsgBox(const QString& text, int, const QString& title) override {
        asked << title + QStringLiteral(": ") + text;
        return vbOK;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QStringList> FileDialogFiles(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QColor> GetColor(QWidget*, const QColor&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QFont> GetFont(QWidget*, const QFont&, const QString&) override {
        return std::nullopt;
    }
    std::optional<int> PrintDialog(QWidget*) override { return std::nullopt; }
    QStringList asked;
};
} // namespace

void CrowdedSongFileTest::initTestCase() {
    m_home = std::make_unique<TestHome>();
    m_start = std::make_unique<ProgramStart>();
    const QString songFile = m_home->File(QStringLiteral("data/Songs.mdb"));
    QVERIFY(QFileInfo::exists(songFile));
    FillSongFile(songFile);
    SetCurrentSongFileName(songFile);
    // The notice of more than three parts is a window of its own.
    clsOptions::Instance().Misc.ShowMoreThanThreeMessage = false;
}

void CrowdedSongFileTest::cleanupTestCase() {
    SetCurrentSongFileName(QString());
    m_start.reset();
    m_home.reset();
}

// The bound on the console's opening and on showing the song is a second of
// CPU in the optimised build under 600 MB; this checked build runs the
// program's code four to five times slower and AddressSanitizer keeps freed
// memory aside for a while, so the times are printed and the memory bound
// here is twice that.
void CrowdedSongFileTest::consoleShowsTheFileCut() {
    Answers answers;
    ResetPeak();
    double start = CpuSeconds();
    auto* console = qobject_cast<frmDisplayManager*>(LoadForm(QStringLiteral("frmDisplayManager")));
    QVERIFY(console);
    const auto unload = qScopeGuard([&] {
        console->hide();
        UnloadForm(QStringLiteral("frmDisplayManager"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    console->SetFirstActivate(true);
    console->show();
    console->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(console, 30000));
    QCoreApplication::processEvents();
    qInfo("The console opens on %d songs in %.2f s of CPU, at a peak of %.0f MB", Songs,
          CpuSeconds() - start, PeakMb());
    QVERIFY2(PeakMb() < 1200, qPrintable(QStringLiteral("%1 MB").arg(PeakMb())));

    // The list holds what a list shows, and says once that it is cut.
    auto* list = console->findChild<QListWidget*>(QStringLiteral("lstSongList"));
    QVERIFY(list);
    QCOMPARE(list->count(), ListedSongs::MaxSongs);
    QCOMPARE(answers.asked.size(), qsizetype(1));
    QVERIFY(answers.asked[0].startsWith(ListedSongs::CutTitle()));

    // The song of a million lines a part, stored before the crowd, is listed.
    const int row = console->Console().SongList().Titles().indexOf(Crowded);
    QVERIFY(row >= 0);
    ResetPeak();
    start = CpuSeconds();
    list->setCurrentRow(row);
    console->lstSongList_DBLClick();
    QCoreApplication::processEvents();
    qInfo("The song of a million lines a part shows in %.2f s of CPU, at a peak of %.0f MB",
          CpuSeconds() - start, PeakMb());
    QVERIFY2(PeakMb() < 1200, qPrintable(QStringLiteral("%1 MB").arg(PeakMb())));
    for (const char* name : {"txtStanza(0)", "txtStanza(1)", "txtStanza(2)", "txtRefrain(0)",
                             "txtRefrain(1)", "txtRefrain(2)"}) {
        const auto* box = console->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        QVERIFY(box);
        QCOMPARE(box->document()->blockCount(), int(ShownLineCount) + 1);
    }
    QCOMPARE(answers.asked.size(), qsizetype(2));
    QVERIFY(answers.asked[1].startsWith(SongCutNotice::Title()));

    // The console answers keys at once: keypad 0 clears the projector.
    start = CpuSeconds();
    console->Console().Keyboard().Preview(Qt::Key_0, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    qInfo("Keypad 0 answers in %.3f s of CPU", CpuSeconds() - start);
    QVERIFY(clsProjector::Instance().Cleared());
    QVERIFY(answers.asked[1].contains(QStringLiteral("Bridge 5: more than 10,000 lines")));
}

QTEST_MAIN(CrowdedSongFileTest)
#include "tst_crowdedsongfile.moc"
