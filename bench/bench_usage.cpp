#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "usage/UsageFileConnection.h"
#include "usage/UsageTrackingOptions.h"
#include "usage/UsageTrackingOptionsView.h"

#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int songCount = 5000;
constexpr int useCount = 200000;
constexpr int titlesUsed = 2500;

// A 5,000-song file with 200,000 usage records over 2,500 titles, every
// everyNth of them dated in 2004 (the period), the others in 2003.
QString usageFile(int everyNth) {
    // Static, so the folder lasts until the program ends and later repetitions find the file
    // already built.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("usage%1.mdb").arg(everyNth));
    if (QFile::exists(path))
        return path;
    SongFileGenerator::Write(path, songCount);
    DbConnection db;
    db.Open(path);
    DbTransaction transaction(db);
    DbTable usage(db, SongFileLayout::UsageTable());
    static const char* kinds[] = {"Projection", "Projection", "Printout", "Copy to clipboard"};
    for (int i = 0; i < useCount; ++i) {
        usage.AddNew();
        // 7919 shares no factor with 2,500, so 2,500 records in a row name each title once (1,
        // 420, 839 and so on) and each title gets 80 records. The largest product, 199,999 * 7919,
        // still fits an int.
        usage.SetField(SongFileLayout::UsageTitle,
                       SongFileGenerator::TitleOf(1 + (i * 7919) % titlesUsed));
        const bool inPeriod = i % everyNth == 0;
        // The day stops at 28, which every month has.
        usage.SetField(SongFileLayout::UsageDate,
                       QDate(inPeriod ? 2004 : 2003, 1 + i % 12, 1 + i % 28));
        usage.SetField(SongFileLayout::UsageTime, QStringLiteral("10:30:00"));
        usage.SetField(SongFileLayout::UsageKind, QString::fromLatin1(kinds[i % 4]));
        usage.SetField(SongFileLayout::UsageCount, qint64(1));
        usage.Update();
    }
    transaction.Commit();
    return path;
}

// The user's answers: the song file, then Yes.
class AnsweringPrompter : public Prompter {
public:
    QString path;
    int MsgBox(const QString&, int, const QString&) override { return vbYes; }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return path;
    }
};

// The report window's text box stands for the window.
class ReportView : public UsageTrackingOptionsView {
public:
    QPlainTextEdit box;
    QString text;
    void ShowOptions(const UsageTrackingOptions&) override {}
    void ShowCaption(const QString&) override {}
    void Unload() override {}
    void ShowReport(const QString& report, const QString&) override {
        // Kept apart from the box, which turns each \r\n into a block of its own, while the
        // benchmark counts \r\n.
        text = report;
        box.setPlainText(report);
    }
    QWidget* DialogOwner() override { return nullptr; }
};

struct Stage {
    AnsweringPrompter prompter;
    clsOptions options;
    ReportView view;
    UsageFileConnection connection;
    // Declared last: members are built in order, and this one is handed three of those above.
    UsageTrackingOptions usage{options, view, connection};
    Stage() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Services::SetPrompter(&prompter);
        usage.AuditBegin = QStringLiteral("1/1/2004");
        usage.AuditEnd = QStringLiteral("12/31/2004");
    }
    // The prompter dies with the Stage, so the pointer to it is withdrawn first.
    ~Stage() { Services::SetPrompter(nullptr); }
};
} // namespace

// Generate report, from the click to the text in the window.
static void usage_report_200k_ms(benchmark::State& state) {
    Stage stage;
    stage.prompter.path = usageFile(1);
    for (auto _ : state) {
        stage.usage.Report();
        benchmark::DoNotOptimize(stage.view.box.document()->blockCount());
    }
    // usageFile(1) dates every record in the period, so all 2,500 titles are due; four more line
    // ends make 2,504.
    if (stage.view.text.count(QStringLiteral("\r\n")) != titlesUsed + 4)
        state.SkipWithError("the report does not list every song");
}
BENCHMARK(usage_report_200k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Purge by date, half of the records in the period, each run on a fresh copy.
static void usage_purge_by_date_200k_ms(benchmark::State& state) {
    Stage stage;
    const QString original = usageFile(2);
    stage.prompter.path = original + QStringLiteral(".purged.mdb");
    for (auto _ : state) {
        state.PauseTiming();
        // The connection lets go of the last copy before it is deleted, and QFile::copy does not
        // overwrite, so the removal comes before the copy.
        stage.connection.ReleaseSongFileConnection();
        QFile::remove(stage.prompter.path);
        QFile::copy(original, stage.prompter.path);
        state.ResumeTiming();
        stage.usage.PurgeByDate();
    }
    stage.connection.ReleaseSongFileConnection();
    DbConnection db;
    db.Open(stage.prompter.path, DbConnection::ReadOnly);
    // Every second record is in the period, so 100,000 of the 200,000 must remain.
    if (DbTable(db, SongFileLayout::UsageTable()).RecordCount() != useCount / 2)
        state.SkipWithError("the purge did not delete the period's records");
}
BENCHMARK(usage_purge_by_date_200k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
