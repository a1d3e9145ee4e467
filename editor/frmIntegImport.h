#pragma once

#include "ui_frmIntegImport.h"

#include <QDialog>
#include <functional>

// "Integrity Rozadid Software Import": the songs of the Integrity database
// by title, each with a box to tick, a preview of one song's text, and Import,
// which adds each ticked song to the song editor's working copy. Modeless,
// owned by the song editor; its rules live in IntegritySongList,
// IntegrityPreview and IntegritySong, the database's place in
// IntegrityDatabaseFile. The ticks survive an import, and the window stays
// open until Close.
class frmIntegImport : public QDialog {
    Q_OBJECT
public:
    explicit frmIntegImport(QWidget* owner = nullptr);

    // The import of one song by its ID (the song editor's IntegrityImport).
    using SongImport = std::function<bool(const QString& id)>;
    // Loads the window, unless it is open already, and shows it over owner,
    // importing through import; nullptr when the song list could not be
    // loaded (the user has been told, and the window is gone).
    static frmIntegImport* ShowFor(QWidget* owner, SongImport import);

    // The song list could be loaded: the window is shown only then.
    bool Populate = false;
    SongImport ImportSong;

    // Handlers, named after the controls they serve.
    void Form_Load();
    void lstSongName_Click();
    void chkPreview_Click();
    void cmdPreview_Click();
    void cmdClearAll_Click();
    void cmdImport_Click();
    void cmdHelp_Click();
    void cmdClose_Click();
    void txtZoom_Change();

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmIntegImport& Form() const { return ui; }

protected:
    // Esc and the close box close the window as Close does.
    void reject() override;

private:
    void ShowPreview();
    Ui::frmIntegImport ui;
    // On while the auto-preview box is ticked and for the length of a
    // "Preview song" click.
    bool m_previewOn = false;
    bool m_zoomChanging = false;
};
