#pragma once

#include "core/ConsoleLink.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "editor/SongEditor.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QStringList>

// Records the programs started instead of starting them.
class EditorLauncher : public Launcher {
public:
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString&) override {
        started << program;
        startedArguments << arguments;
        return startWorks;
    }
    QStringList started;
    QList<QStringList> startedArguments;
    bool startWorks = true;
};

// A live console that plays a macro and stands still where the test says;
// until a test starts a macro it plays none. The editors are built with it
// as their console and as the state that tells whether a macro plays.
class FakeConsole : public ConsoleLink, public MacroPlayState {
public:
    bool IsMacroPlaying() const override { return playing; }
    bool MacroPause() const override { return pause; }
    void SetMacroPause(bool p) override { pause = p; }
    bool MacroPaused() const override { return paused; }
    void ResumeMacro() override {
        pause = paused = false;
        ++resumed;
    }
    void ResetFromSingleEdit(qint64 id) override { reset << id; }
    // The player reaches the point between two events where it looks.
    void ReachPause() { paused = pause; }

    bool playing = false;
    bool pause = false;
    bool paused = false;
    int resumed = 0;
    QList<qint64> reset;
};

// The song editor on a program folder of its own, with its questions
// scripted and its settings at the built-in defaults.
class EditorRig {
public:
    explicit EditorRig(const QString& songFile = QStringLiteral("data/Songs.mdb")) {
        Services::SetLauncher(&launcher);
        clsOptions::Instance().ApplyBuiltInDefaults();
        clsOptions::Instance().Misc.DeleteConfirmation = false;
        clsOptions::Instance().Misc.ShowDefaultSongFileNotice = false;
        NoNotesWindow().SetText(QString());
        SetCurrentSongFileName(songFile.isEmpty() ? QString() : home.File(songFile));
    }
    ~EditorRig() {
        Services::SetLauncher(nullptr);
        SetCurrentSongFileName(QString());
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The titles of a song file on disk, in title order.
    static QStringList Titles(const QString& path) {
        DbConnection db;
        db.Open(path, DbConnection::ReadOnly);
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        QStringList titles;
        for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
            titles << songs.Text(SongFileLayout::Title);
        return titles;
    }

    TestHome home;
    ScriptedPrompter prompter;
    EditorLauncher launcher;
    FakeConsole console;
    SongEditor editor{console, console, NoNotesWindow()};
};
