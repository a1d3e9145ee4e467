#pragma once

#include "verses/VerseOptionsPanel.h"
#include "verses/VersePanelView.h"
#include "verses/VerseProjection.h"
#include "verses/VerseView.h"
#include "verses/VerseWindow.h"

#include "ui_frmBVerse.h"

#include <QMainWindow>
#include <QTimer>

class PresentationLink;
class QueueVerseItems;

// The verse window: a Bible passage to project, the Bible verse items of a
// queue list, spontaneous text. The steps live in VerseWindow; each handler
// is a line into it.
class frmBVerse : public QMainWindow, public VerseView, public VersePanelView {
    Q_OBJECT
public:
    // The display options panel reaches the console through panelConsole,
    // the projection through console; queue: the queue list editor the
    // window's Done stores verse items in; slides: the slide windows, whose
    // open show ends before a preview on the operator's monitor.
    frmBVerse(VersePanelConsole& panelConsole, VerseConsole& console, QueueVerseItems& queue,
              PresentationLink& slides, QWidget* parent = nullptr);
    ~frmBVerse() override;

    void Init(int mode);
    VerseWindow& Steps() { return m_steps; }
    VerseOptionsPanel& Panel() { return m_panel; }
    VerseProjection& Projection() { return m_projection; }

    // VerseView
    // What the text box holds, CR LF between lines.
    QString VerseText() const;
    // As the steps' SetVerseText.
    void SetVerseText(const QString& text);
    void ShowVerseText(const ShownText& shown, const QString& whole) override;
    void FocusVerseText() override;
    void ShowResults(const QStringList& lines) override;
    void HideResults() override;
    void ShowBoxes() override;
    void ShowMode() override;
    void Unload() override;
    bool IsShown() const override { return isVisible(); }
    void ShowSpontTextList(const QStringList& entries) override;

    // VersePanelView
    void FillControls() override;
    void ShowPanel(bool shown) override;
    void ShowUseBackground(bool ticked) override;
    void ShowGradient(const QString& word) override;
    void ShowColor(ColorRow row, qint32 color) override;
    void ShowBackgroundName(const QString& name) override;
    void ShowFont() override;
    QWidget* DialogOwner() override { return this; }

    void cmdCancel_Click();
    void cmdClose_Click() { cmdCancel_Click(); }
    void cmdProject_Click();
    void cmdPreview_Click();
    void cboSelectSpontText_Click(int index);
    void cmdOptions_Click();
    void cmdGo_Click();
    void cmdSearch_Click();
    void lstResults_Click();
    void chkAutoClose_Click();
    void chkNewLineEachVerse_Click();
    void chkVerseNumbers_Click();
    // The line-width meter: the caret's line in the verse font against the
    // projector width less 100 pixels; an over-wide line turns the text red
    // for 350 ms.
    void MeasureCaretLine();
    void Timer1_Timer();
    // Dropped text goes in at the caret, not where the mouse let go.
    void txtVerse_OLEDragDrop(const QString& text);

    // The form's controls, for tests that drive the window as the operator does.
    const Ui::frmBVerse& Form() const { return ui; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplySettings();
    void ConnectPanel();
    QFrame* Shape(ColorRow row) const;
    // The passage selection, the search and the Close under them: the verse
    // modes' alone.
    QList<QWidget*> PassageControls() const;
    void Connect(QComboBox* box, void (PassageBoxes::*click)(int),
                 void (PassageBoxes::*change)(const QString&));
    Ui::frmBVerse ui;
    VerseWindow m_steps;
    VerseOptionsPanel m_panel;
    VerseProjection m_projection;
    // The text box's design place, which mode 4 moves under the history list.
    QRect m_verseBoxPlace;
    // The panel's option buttons with their words, group by group.
    std::vector<std::pair<QRadioButton*, QString>> m_shade, m_outline, m_vertical, m_horizontal,
        m_gradient;
    // The panel's clickable labels with what a click on each does.
    std::vector<std::pair<QObject*, std::function<void()>>> m_labelClicks;
    QTimer Timer1;
    // The window's controls the open display options panel hides.
    QList<QWidget*> m_underPanel;
    bool m_filling = false;
    // The whole text while the box shows it cut (read-only).
    QString m_whole;
    bool m_unloading = false;
};
