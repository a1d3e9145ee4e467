#pragma once

#include "core/OperatorNotesOpener.h"
#include "core/SongFileConnectionHolder.h"
#include "queue/FormatView.h"
#include "queue/FormatWindow.h"
#include "ui_frmFormat.h"

#include <QMainWindow>
#include <QPointer>

class MacroPlayState;
class OperatorNotesLink;
class PlayOrderLink;

// "Print format for: ..." and "Copy format options for: ...": one song's
// parts put together into a layout (the format list, four rows a
// component), its preview, the song's saved format, and the print or copy
// of the formatted song. The song editor, the queue list editor and the live
// console open it through FormatWindowLink; the calling window is disabled
// while it is open. Its steps and state live in FormatWindow (Controller()).
// Created on first use through the program's windows and destroyed when it
// closes.
class frmFormat : public QMainWindow,
                  public SongFileConnectionHolder,
                  public OperatorNotesOpener,
                  private FormatView {
    Q_OBJECT
public:
    // playOrder: the live console's play order window, which shows the
    // song's play order beside this window; notes: the operator notes window;
    // playing: whether the console plays a macro (the side windows are then
    // refused and no use is recorded).
    frmFormat(PlayOrderLink& playOrder, OperatorNotesLink& notes, const MacroPlayState& playing);
    ~frmFormat() override;

    void SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm);
    void SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm);

    FormatWindow& Controller() { return m_ctl; }
    // The form's controls, for tests that drive the window as a user does.
    const Ui::frmFormat& Form() const { return ui; }

    // Handlers.
    void cmdAdd_Click();
    void cmdInsert_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdCopyPrint_Click();
    void cmdCancel_Click();
    void mnuPlayOrder_Click();
    void mnuOperatorNotes_Click();
    // The format window only shows the notes: nothing is written.
    bool WriteOperatorNotes(const QString&) override { return true; }
    void OperatorNotesClosed() override;

    void ReleaseSongFileConnection() override { m_ctl.Song.ReleaseConnection(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Setup(const QString& songFile, qint32 recordId, QWidget* callingForm, bool print);
    void CloseFormatWindow();
    void Wire();
    void ApplySettings();

    // The view.
    void SetCaption(const QString& caption) override;
    void SetupAction(bool print) override;
    void ShowComponentList(const QStringList& labels) override;
    QStringList ChosenComponents() const override;
    void ShowRows(const FormatRows& rows) override;
    void ShowButtons(const FormatRows& rows) override;
    void SetComponentPreview(const QString& text) override;
    void SetPreview(const QString& text) override;
    QString Preview() const override;
    void ShowPrintSettings() override;

    Ui::frmFormat ui;
    FormatWindow m_ctl;
    PlayOrderLink& m_playOrder;
    OperatorNotesLink& m_notes;
    const MacroPlayState& m_playing;
    QPointer<QWidget> m_callingForm;
    bool m_showingRows = false;
    bool m_closing = false;
};
