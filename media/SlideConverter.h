#pragma once

#include "platform/Launcher.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Turns a slide deck (a PowerPoint or Impress file) into a PDF with
// LibreOffice: one headless "soffice --convert-to pdf" run, every slide a
// page, hidden slides included. The run has a profile of its own (two
// conversions sharing one profile fail without a word) and writes into a
// private temporary folder that lives as long as this object (LibreOffice's
// own temporary files included); the program's "temp" folder is the slide
// pictures' alone. A run that is ended (its time, a Cancel, the program's
// end) is ended with everything it started (soffice.bin), before the
// folder goes.
class SlideConverter {
public:
    enum class Outcome {
        Converted,
        // soffice could not be started (it is not installed).
        NotStarted,
        // Still running at the time limit: killed.
        TimedOut,
        // It ended without a PDF, which is how soffice says it could not
        // load the deck (its exit code is 0 all the same).
        NoPdf,
        // Ended by the caller's stop (a Cancel) or the program's end.
        Stopped,
    };

    explicit SlideConverter(Launcher& launcher);
    ~SlideConverter();

    // The program started, by name on PATH.
    static QString Program() { return QStringLiteral("soffice"); }
    // How long a conversion may run before it is killed: two minutes; tests
    // on a loaded machine give it longer.
    static int TimeoutMs();
    static void SetTimeoutMs(int ms);

    // The argument list of the run, for the deck at that path.
    QStringList Arguments(const QString& deckPath) const;
    // The watch's stop and answering window are the caller's; the
    // environment is the converter's own.
    Outcome Convert(const QString& deckPath, const Launcher::RunWatch& watch = {});
    // The PDF written by the last Convert that gave Converted.
    QString PdfPath() const { return m_pdf; }
    // What LibreOffice wrote on its error output in the last run.
    QString ErrorOutput() const { return m_errors; }

private:
    Launcher& m_launcher;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pdf;
    QString m_errors;
};
