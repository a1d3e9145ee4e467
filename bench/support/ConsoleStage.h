#pragma once

#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/WindowLinkStandIns.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

// Any message box ends the figure: the console met something to report.
class FailingPrompter : public Prompter {
public:
    int MsgBox(const QString& text, int, const QString& title) override {
        lastQuestion = title + QStringLiteral(": ") + text;
        return vbOK;
    }
    QString lastQuestion;
};

// The console on a song file of many made-up songs (and the given songs
// besides), opened as the navigation window opens it, with usage tracking
// and transitions off. choose may put windows of the program in place of the
// stand-ins.
struct ConsoleStage {
    using LinkChooser = std::function<void(WindowLinkStandIns&)>;

    QTemporaryDir dir;
    FailingPrompter prompter;
    // The console's other windows are not there.
    WindowLinkStandIns links;
    std::unique_ptr<frmDisplayManager> window;

    explicit ConsoleStage(int songCount, const QList<SongRecord>& songs = {},
                          const LinkChooser& choose = {}) {
        if (choose)
            choose(links);
        ProgramFolder::Seed();
        Services::SetPrompter(&prompter);
        clsOptions& options = clsOptions::Instance();
        options.ApplyBuiltInDefaults();
        options.Misc.AutobackupsEnabled = false;
        options.Misc.ShowMoreThanThreeMessage = false;
        options.Misc.AutoPrevSetup = false;
        options.Misc.TransitionsEnabled = false;
        options.Misc.TransitionDefaultSong = Transition();
        options.Tracking.CCLITrackingEnable = false;
        const QString file = dir.filePath(QStringLiteral("bench.mdb"));
        SongFileGenerator::Write(file, songCount);
        if (!songs.isEmpty()) {
            SongFile songFile;
            songFile.Open(file);
            for (const SongRecord& song : songs)
                songFile.AddSong(song);
        }
        QFile::copy(ProgramFolder::File(QStringLiteral("template/category.cat")),
                    clsCategories::CategoryFileOf(file));
        SetCurrentSongFileName(file);
        // A queue an earlier figure opened would be shown at the opening.
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
        window = std::make_unique<frmDisplayManager>(links.Set());
        window->SetFirstActivate(true);
        window->Form_Activate();
    }
    ~ConsoleStage() {
        window.reset();
        Services::SetPrompter(nullptr);
    }
    bool Failed(benchmark::State& state) const {
        if (prompter.lastQuestion.isEmpty())
            return false;
        state.SkipWithError(qPrintable(prompter.lastQuestion));
        return true;
    }
};
