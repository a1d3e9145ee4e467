#pragma once

#include "core/SettingsBeingEdited.h"
#include "ui_frmAutoBackup.h"

#include <QDialog>

// "Auto-backup options": the settings of the automatic song file backups and
// the backups already made in the backup folder. Opened without being modal
// from the navigation window and the song editor; every opening starts from
// the stored settings and the backups list as they are then. The settings
// are stored by Done (or the close box); restoring a backup, changing the
// folder and deleting the backups act at once, and a change of folder is
// saved at once so that the backups are never left behind by an exit.
class frmAutoBackup : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoBackup(QWidget* owner = nullptr);
    // Shows the window, loading it when it is not loaded, owned by owner and
    // without being modal.
    static frmAutoBackup* ShowFor(QWidget* owner);

    void LoadBackupSettings();
    void LoadBackupList();
    void StoreBackupSettings();
    void cmdDone_Click();
    void cmdCancel_Click();
    void cmdRestore_Click();
    void cmdChangeFolder_Click();
    void cmdDeleteFiles_Click();
    // Moves the backup files of the shown folder into folder and shows it.
    void MoveBackupFiles(const QString& folder);

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmAutoBackup& Form() const { return ui; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SettingChanged();
    // The program's end with changed settings: "Save changes first?", Yes
    // storing as Done does, No closing as Cancel does. Whether the end goes
    // on.
    bool AskBeforeEnd();
    void UseFolder(const QString& folder);
    void Unload();
    bool m_loading = false;
    bool m_changed = false;
    bool m_closing = false;
    Ui::frmAutoBackup ui;
    SettingsBeingEdited m_unsaved{[this] { return m_changed && !m_closing; },
                                  [this] { return AskBeforeEnd(); }};
};
