#pragma once

#include "setups/ProjectorLookRecord.h"

#include "ui_frmFonts.h"

#include <QDialog>
#include <array>
#include <memory>

class FontsWindowHost;
class ProjectorSetups;
class QCheckBox;
class QLabel;
class QSpinBox;

// "Select font properties": the four fonts of the projector look beside the
// setups window. Its controls show the font part of the setups' record and
// each change goes to the setups' rules. Loaded hidden at start-up and only
// ever hidden after, so the record's font part stays as the operator left it.
// The setups window that opens it is its host (SetHost) until another
// takes its place or that one goes.
class frmFonts : public QDialog {
    Q_OBJECT
public:
    explicit frmFonts(QWidget* owner = nullptr);
    ~frmFonts() override;

    // Shows the fonts, underline boxes and size offsets of the record.
    void ShowFonts(const ProjectorLookRecord& record);
    // The setups window the font window stands beside; nullptr for none. Not
    // owned.
    void SetHost(FontsWindowHost* host) { m_host = host; }
    FontsWindowHost* Host() const { return m_host; }

    void cmdSongTextFont_Click() { FontClicked(ProjectorLookRecord::SongTextFont); }
    void cmdTitleFont_Click() { FontClicked(ProjectorLookRecord::TitleFont); }
    void cmdAuthorFont_Click() { FontClicked(ProjectorLookRecord::AuthorFont); }
    void cmdCopyrightFont_Click() { FontClicked(ProjectorLookRecord::CopyrightFont); }
    // Close: hides the window and gives the setups window the focus.
    void cmdDone_Click();

    const Ui::frmFonts& Form() const { return *ui; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmdDone_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The setups whose record this window shows; nullptr without a host.
    ProjectorSetups* Setups();
    void FontClicked(ProjectorLookRecord::FontRow row);
    std::unique_ptr<Ui::frmFonts> ui;
    std::array<QLabel*, ProjectorLookRecord::FontRowCount> m_samples{};
    std::array<QCheckBox*, ProjectorLookRecord::FontRowCount> m_underlines{};
    std::array<QSpinBox*, ProjectorLookRecord::FontRowCount> m_sizes{};
    bool m_showing = false;
    FontsWindowHost* m_host = nullptr;
};
