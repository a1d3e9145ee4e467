#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class clsOptions;
class FuzzPrompter;

// What the kinds of save of saveloop share: the program folder and its
// files, the loop's log of committed changes, the prompter that counts every
// message as a failure, and the song file each song file kind saves.
namespace SaveLoop {

// The prompter set for the loop: every message is a failure here, since the
// loop saves only what must save and a check that meets a repair message has
// found a damaged file. Kinds that expect a question answer it and hand the
// rest on to this one.
FuzzPrompter& Prompts();
// The one question a kind expects, answered so by Prompts() and not counted
// as a message.
void Expect(const QString& title, int answer);
// Reports why on standard error and ends the program with 1.
[[noreturn]] void Fail(const QString& why);
// A file in the program folder ($CANTICORAMA_HOME).
QString Home(const QString& relative);
QByteArray Bytes(const QString& path);
void Put(const QString& path, const QByteArray& bytes);
// The loop's log of committed changes: one line each, written straight to
// the file after the commit.
void Log(const QString& line);
QStringList Logged();
void RequireNoMessage(const QString& what);
clsOptions& Options();

// --- Text files: two versions, saved in turn. "prepare" keeps the bytes of
// each beside the file; a check wants one of them.
struct TextFileKind {
    QString file;                             // relative to the program folder
    std::function<void(int version)> save;    // saves version 0 or 1
    std::function<bool()> loadsWithoutRepair; // after a kill
};
std::map<QString, TextFileKind> TextFileKinds();
void PrepareTextFile(const TextFileKind& kind);
void RunTextFile(const TextFileKind& kind);
void CheckTextFile(const TextFileKind& kind);

// --- Song files.
struct SongFileKind {
    std::function<void()> run;
    std::function<void()> check;
    std::function<void()> prepare = {};
};
// The song file's own records and upkeep (records, compact, purge, merge,
// upgrade, Jet import, usage records).
std::map<QString, SongFileKind> SongRecordKinds();
// The song editor's saves and backups.
std::map<QString, SongFileKind> SongEditorKinds();
// The queue's Save over an outside change (kept by its run and check like a
// song file kind).
std::map<QString, SongFileKind> QueueFileKinds();

QString SongPath();
void RequireSound(const QString& path);
QStringList Titles(const QString& path);
int SongCount(const QString& path);
// Keeps the song file's titles and category file as they are before the
// loop, for the checks.
void PrepareSongFile();

} // namespace SaveLoop
