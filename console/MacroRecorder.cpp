#include "console/MacroRecorder.h"

#include "console/ConsoleModes.h"
#include "console/MacroTape.h"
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

MacroRecorder::MacroRecorder(ConsoleModes& modes, MacroTape& tape, ConsoleView& view)
    : m_modes(modes), m_tape(tape), m_view(view) {
    ShowStatus = [this](const QString& text, int ms) {
        frmProgress::Load(m_view.DialogOwner())->ShowStatus(text, ms);
    };
}

void MacroRecorder::MacroRecord(const QString& event, const QString& fileName) {
    if (!m_modes.RecordMacro())
        return;
    // The last slot is "Pause"'s.
    if (m_tape.Count() >= MacroFile::Slots - 1) {
        if (!m_fullSaid)
            ShowStatus(QStringLiteral("The macro is full: further events are not recorded.\n"
                                      "Press Escape to finish recording."),
                       5000);
        m_fullSaid = true;
        return;
    }
    m_tape.Record(fileName.isEmpty() ? event : event + QLatin1Char(' ') + fileName);
}

bool MacroRecorder::RefusedWhileRecording() {
    if (!m_modes.RecordMacro())
        return false;
    Services::prompter().MsgBox(
        QStringLiteral("Macros do not support opening queue lists or song files. Open the necesary "
                       "queue list or song file first, then start recording your macro."),
        vbInformation, QStringLiteral("Macro recording on"));
    return true;
}

void MacroRecorder::mnuRecordMacro_Click() {
    if (m_modes.RecordMacro()) {
        Stop();
        return;
    }
    if (m_modes.PlayMacro()) {
        Services::prompter().MsgBox(
            QStringLiteral("A macro is playing. Stop the playback before recording a macro."),
            vbInformation, QStringLiteral("Macro playing"));
        m_modes.Set(Mode::RecordMacro, false);
        return;
    }
    Start();
}

void MacroRecorder::Start() {
    m_modes.Set(Mode::RecordMacro, true);
    m_tape.RestartStopwatch();
    m_tape.Rewind();
    m_fullSaid = false;
    ShowStatus(QStringLiteral("Macro recording on.\nPress Escape when finished recording."), 5000);
}

void MacroRecorder::Stop() {
    m_modes.Set(Mode::RecordMacro, false);
    m_tape.Record(QStringLiteral("Pause"));

    Services::pacer().DoEvents();
    FileDialogRequest request;
    request.DialogMode = FileDialogRequest::Mode::Save;
    request.Owner = m_view.DialogOwner();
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
    if (!MacroFile::Save(*chosen, m_tape.Events(), m_tape.Delays(),
                         qMin(m_tape.Count(), MacroFile::LastWritten), &error)) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred attempting to save the macro. Error: ") + error,
            vbCritical, QStringLiteral("Save error"));
        return;
    }
    m_tape.Rewind();
}
