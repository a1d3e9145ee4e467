#pragma once

#include "ui_frmMerge.h"
#include "utilities/merge/MergeController.h"
#include "utilities/merge/MergeView.h"

#include <QDialog>

// "Merging Canticorama! song files": the source songs with boxes to tick,
// the destination's songs, the song view, the usage tick box and "Merge!".
// Its steps live in MergeController; each handler is a line into it. No
// close box: Cancel (or Esc) ends the program.
class frmMerge : public QDialog, public MergeView {
    Q_OBJECT
public:
    frmMerge(const QString& source, const QString& destination, QWidget* owner = nullptr);

    MergeController& Controller() { return m_controller; }
    void GetReady() { m_controller.GetReady(); }

    // Handlers, named after the controls they serve.
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void cmdMerge_Click() { m_controller.Merge(); }
    void cmdCancel_Click() { m_controller.ExitMerge(); }
    void lstSource_Click();
    void lstDest_Click();
    void mnuAbout_Click();
    void HideAbout();

    // The version the about frame shows: major, minor and revision.
    static QString VersionText();

    // MergeView
    void ShowLists(const QStringList& source, const QStringList& destination) override;
    void ShowFileNames(const QString& source, const QString& destination) override;
    void ShowProgress(const QString& text, int maximum) override;
    void SetProgress(int value) override;
    QVector<bool> SourceTicks() const override;
    bool UsageTicked() const override;
    void ShowSong(const QString& text) override;

    // The form's controls, by their names, for tests that drive the window
    // as the user does.
    const Ui::frmMerge& Form() const { return ui; }

protected:
    void reject() override { cmdCancel_Click(); }
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::frmMerge ui;
    MergeController m_controller;
};
