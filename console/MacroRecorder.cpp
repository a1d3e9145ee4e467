#include "console/MacroRecorder.h"

#include "console/LiveConsole.h"
#include "core/CStopWatch.h"
#include "core/MacroFile.h"
#include "core/frmProgress.h"
#include "platform/FileDialogRequest.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>

using Mode = ConsoleView::Mode;

MacroRecorder::MacroRecorder(LiveConsole& console) : m_console(console) {
    ShowStatus = [this](const QString& text, int ms) {
        frmProgress::Load(m_console.View().DialogOwner())->ShowStatus(text, ms);
    };
}

void MacroRecorder::RestartStopwatch() {
    if (!m_console.MacroTimer)
        m_console.MacroTimer = std::make_unique<CStopWatch>();
    else
        m_console.MacroTimer->Reset();
}

void MacroRecorder::Add(const QString& text) {
    LiveConsole& c = m_console;
    if (!c.MacroTimer)
        c.MacroTimer = std::make_unique<CStopWatch>();
    const qint64 elapsed = c.MacroTimer->Elapsed();
    const qint32 delay = qint32(qBound(qint64(0), elapsed, qint64(INT32_MAX)));
    // A new recording starts again at slot 0 and leaves the slots above as
    // they were: the file's last pair is the slot after "Pause".
    while (c.MacroEvents.size() <= c.MacroCount)
        c.MacroEvents << QString();
    while (c.MacroDelays.size() <= c.MacroCount)
        c.MacroDelays << 0;
    c.MacroEvents[c.MacroCount] = text;
    c.MacroDelays[c.MacroCount] = delay;
    c.MacroTimer->Reset();
    ++c.MacroCount;
}

void MacroRecorder::MacroRecord(const QString& event, const QString& fileName) {
    if (!m_console.RecordMacro)
        return;
    // The last slot is "Pause"'s.
    if (m_console.MacroCount >= MacroFile::Slots - 1) {
        if (!m_fullSaid)
            ShowStatus(QStringLiteral("The macro is full: further events are not recorded.\n"
                                      "Press Escape to finish recording."),
                       5000);
        m_fullSaid = true;
        return;
    }
    Add(fileName.isEmpty() ? event : event + QLatin1Char(' ') + fileName);
}

void MacroRecorder::mnuRecordMacro_Click() {
    if (m_console.RecordMacro) {
        Stop();
        return;
    }
    if (m_console.PlayMacro) {
        Services::prompter().MsgBox(
            QStringLiteral("A macro is playing. Stop the playback before recording a macro."),
            vbInformation, QStringLiteral("Macro playing"));
        m_console.SetMode(Mode::RecordMacro, false);
        return;
    }
    Start();
}

void MacroRecorder::Start() {
    m_console.SetMode(Mode::RecordMacro, true);
    RestartStopwatch();
    m_console.MacroCount = 0;
    m_fullSaid = false;
    ShowStatus(QStringLiteral("Macro recording on.\nPress Escape when finished recording."), 5000);
}

void MacroRecorder::Stop() {
    LiveConsole& c = m_console;
    c.SetMode(Mode::RecordMacro, false);
    Add(QStringLiteral("Pause"));

    Services::pacer().DoEvents();
    FileDialogRequest request;
    request.DialogMode = FileDialogRequest::Mode::Save;
    request.Owner = c.View().DialogOwner();
    request.Title = QStringLiteral("Save macro as...");
    request.NameFilters = {QStringLiteral("Canticorama macro files (*.mro)")};
    request.DefaultSuffix = QStringLiteral("mro");
    request.Folder = QDir(ProgramFolder::Path()).filePath(QStringLiteral("data/macros"));
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen || chosen->isEmpty())
        return;
    const QFileInfo file(*chosen);
    if (file.exists() &&
        Services::prompter().MsgBox(QStringLiteral("Macro file: ") + file.completeBaseName() +
                                        QStringLiteral(" already exists. Overwrite it?"),
                                    vbYesNo, QStringLiteral("Confirm overwrite")) != vbYes)
        return;
    QString error;
    if (!MacroFile::Save(*chosen, c.MacroEvents, c.MacroDelays,
                         qMin(c.MacroCount, MacroFile::LastWritten), &error)) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred attempting to save the macro. Error: ") + error,
            vbCritical, QStringLiteral("Save error"));
        return;
    }
    c.MacroCount = 0;
}
