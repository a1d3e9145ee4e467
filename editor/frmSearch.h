#pragma once

#include "core/SongSearchWindow.h"
#include "editor/SearchResultModel.h"
#include "editor/SongSearch.h"
#include "ui_frmSearch.h"

#include <QDialog>

// "Search songs in: <file>": finds the songs of one song file that hold a
// phrase, optionally in one key, previews one, prints the list and hands the
// chosen song back to the window that opened it. Modeless, owned by its
// opener, loaded on first use and unloaded by Done. Its rules and state live
// in SongSearch (Search()); the window shows them.
class frmSearch : public QDialog, public SongSearchWindow {
    Q_OBJECT
public:
    frmSearch();
    ~frmSearch() override;

    void ShowFor(QWidget* opener, const QString& songFile, SearchedSongReceiver* receiver) override;
    void Clear() override;

    SongSearch& Search() { return m_search; }

    // Handlers, named after the controls they serve.
    void Form_Activate();
    void cmdSearch_Click();
    void lstResults_Click();
    void lstResults_DblClick();
    void cmdSelect_Click();
    void cmdPrintResults_Click();
    void cmdDone_Click();
    // Whether the first activation after ShowFor is still to come.
    bool FirstActivatePending() const { return m_firstActivate; }

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmSearch& Form() const { return ui; }
    // The row chosen in the result list, -1 when none is.
    int CurrentResultRow() const;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controller's state on the controls.
    void ShowResults();
    void ShowState();
    Ui::frmSearch ui;
    SongSearch m_search;
    SearchResultModel m_results;
    bool m_firstActivate = false;
};
