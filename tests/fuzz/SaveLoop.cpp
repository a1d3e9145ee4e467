/*
 * Gives the kinds of save their shared ground: whole-file reads and writes, a log of commits that
 * is only appended to, and one prompter that counts unexpected messages. The log outlives a killed
 * process, so a later run can number on from it and a check can hold the song file against it.
 * Failures end the process through Fail.
 */
#include "tests/fuzz/SaveLoop.h"

#include "platform/DbConnection.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileMaintenance.h"
#include "songs/clsCategories.h"
#include "tests/editor/EditorRig.h"
#include "tests/fuzz/FuzzPrompter.h"

#include <QFile>
#include <cstdio>

namespace SaveLoop {

namespace {

// Every message is a failure here: the loop saves only what must save, and
// a check that meets a repair message has found a damaged file.
class ReportingPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == expectedTitle)
            return expectedAnswer;
        std::fprintf(stderr, "Message \"%s\": %s\n", qPrintable(title), qPrintable(text));
        ++shown;
        return FuzzPrompter::MsgBox(text, style, title);
    }
    int shown = 0;
    QString expectedTitle;
    int expectedAnswer = 0;
};

ReportingPrompter& Reporting() {
    static ReportingPrompter prompter;
    return prompter;
}

} // namespace

FuzzPrompter& Prompts() {
    return Reporting();
}

// Holds one title at a time: a second call replaces the first, and the answer serves each later
// message of that title until then.
void Expect(const QString& title, int answer) {
    Reporting().expectedTitle = title;
    Reporting().expectedAnswer = answer;
}

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

QString Home(const QString& relative) {
    return ProgramFolder::File(relative);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as empty, so Logged gives an empty list before the first
    // Log.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("Can't write %1").arg(path));
}

// The loop's log of committed changes: one line each, written straight to
// the file after the commit.
void Log(const QString& line) {
    // Unbuffered, so the line is with the system when Log returns and a SIGKILL right after can't
    // lose it.
    QFile file(Home(QStringLiteral("saveloop.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write((line + QLatin1Char('\n')).toUtf8()) < 0)
        Fail(QStringLiteral("Can't write the log"));
}

QStringList Logged() {
    QString text = QString::fromUtf8(Bytes(Home(QStringLiteral("saveloop.log"))));
    // The newline after the last line would otherwise add an empty entry. With two lines logged
    // the size is 2, the number a loop starting from the size takes next.
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

void RequireNoMessage(const QString& what) {
    // The count is never reset: one message fails each later call too, whatever step that call
    // names.
    if (Reporting().shown)
        Fail(what + QStringLiteral(" showed a message"));
}

clsOptions& Options() {
    return clsOptions::Instance();
}

QString SongPath() {
    return Home(QStringLiteral("data/Songs.mdb"));
}

void RequireSound(const QString& path) {
    int code = 0;
    QString description;
    if (!SongFileMaintenance::Check(path, &code, &description))
        Fail(QStringLiteral("The integrity check of %1 failed (%2): %3")
                 .arg(path)
                 .arg(code)
                 .arg(description));
}

QStringList Titles(const QString& path) {
    return EditorRig::Titles(path);
}

int SongCount(const QString& path) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    return file.SongCount();
}

void PrepareSongFile() {
    QStringList titles = Titles(SongPath());
    // Sorted so that a check can compare whole lists whatever order the records are stored in.
    titles.sort();
    Put(Home(QStringLiteral("titles.v0")), titles.join(QLatin1Char('\n')).toUtf8());
    Put(Home(QStringLiteral("Songs.cat.v0")), Bytes(clsCategories::CategoryFileOf(SongPath())));
}

} // namespace SaveLoop
