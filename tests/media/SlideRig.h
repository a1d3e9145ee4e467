#pragma once

#include "platform/Pacer.h"
#include "platform/Services.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPdf.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSizeF>
#include <functional>

// Takes no time and notes each pause.
class NotingPacer : public Pacer {
public:
    QList<int> pauses;
    std::function<void(int)> onSleep;
    void Sleep(int ms) override {
        pauses.append(ms);
        if (onSleep)
            onSleep(ms);
    }
    void DoEvents() override {}
};

// soffice as the tests see it: it notes its argument list and, as told,
// writes a PDF of these pages where --outdir points, or none, or is not
// there at all, or hangs until killed.
class FakeConverter : public RecordingLauncher {
public:
    QList<QSizeF> pages;
    bool writesPdf = true;
    bool installed = true;
    bool hangs = false;
    // Written as the PDF in place of the pages when not empty.
    QByteArray pdfBytes;
    QStringList runPrograms;
    QList<QStringList> runArguments;
    // Called as the run starts.
    std::function<void()> onRun;

    void Pages(int count, const QSizeF& size = QSizeF(720, 540)) {
        pages.clear();
        for (int i = 0; i < count; ++i)
            pages << size;
    }

    // What it writes on its error output.
    QString errors;
    QStringList environment;

    RunResult RunAndWait(const QString& program, const QStringList& arguments, int, const QString&,
                         const RunWatch& watch) override {
        runPrograms << program;
        runArguments << arguments;
        environment = watch.environment;
        if (onRun)
            onRun();
        RunResult result;
        if (!installed)
            return result;
        result.Started = true;
        result.ErrorOutput = errors;
        // The caller's stop is looked at as the run goes (a Cancel pressed).
        if (watch.stop && watch.stop()) {
            result.Stopped = true;
            return result;
        }
        if (hangs)
            return result;
        result.Finished = true;
        result.ExitCode = 0;
        const int at = arguments.indexOf(QStringLiteral("--outdir"));
        if (writesPdf && at >= 0 && at + 2 < arguments.size()) {
            QDir().mkpath(arguments[at + 1]);
            const QString pdf = arguments[at + 1] + QStringLiteral("/deck.pdf");
            if (pdfBytes.isEmpty()) {
                WriteTestPdf(pdf, pages);
            } else {
                QFile file(pdf);
                if (file.open(QIODevice::WriteOnly))
                    file.write(pdfBytes);
            }
        }
        return result;
    }
};

// A program folder, prompter, pacer and converter of the test's own.
struct SlideRig {
    TestHome home;
    ScriptedPrompter prompter;
    NotingPacer pacer;
    FakeConverter converter;
    QString deck;

    SlideRig() {
        Services::SetPacer(&pacer);
        deck = home.File(QStringLiteral("data/Sunday.pps"));
        QFile file(deck);
        if (file.open(QIODevice::WriteOnly))
            file.write("a deck");
    }
    ~SlideRig() { Services::SetPacer(nullptr); }
    QString Temp(const QString& name) const { return home.File(QStringLiteral("temp/") + name); }
};
