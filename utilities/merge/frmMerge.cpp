#include "utilities/merge/frmMerge.h"

#include "core/Dialogs.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "platform/LongLines.h"
#include "platform/ShownText.h"
#include "utilities/merge/FileNameFit.h"

#include <QMouseEvent>
#include <QWhatsThis>

frmMerge::frmMerge(const QString& source, const QString& destination, QWidget* owner)
    : QDialog(owner), m_controller(*this, source, destination) {
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmMerge"));
    SetFixedDialogFrame(this, false);
    LetLabelTickItsBox(ui.Label3, ui.chkUsage);
    // The lists are worked from the keyboard too (Space ticks a song): the
    // list that has the focus and its current song stand out.
    for (QListWidget* list : {ui.lstSource, ui.lstDest})
        list->setStyleSheet(
            QStringLiteral("QListWidget:focus { border: 2px solid palette(highlight); }"
                           "QListWidget::item:focus { border: 1px dotted palette(text); }"));
    ui.lblVersion->setText(ui.lblVersion->text() + VersionText());
    ui.frmAbout->setBackgroundRole(QPalette::Mid);
    for (QWidget* w : {static_cast<QWidget*>(ui.frmAbout), static_cast<QWidget*>(ui.lblVersion),
                       static_cast<QWidget*>(ui.Label4), static_cast<QWidget*>(ui.Label5),
                       static_cast<QWidget*>(ui.lblAboutTitle)})
        w->installEventFilter(this);
    SetWhatsThisTexts(this);

    connect(ui.cmdSelectAll, &QPushButton::clicked, this, &frmMerge::cmdSelectAll_Click);
    connect(ui.cmdClearAll, &QPushButton::clicked, this, &frmMerge::cmdClearAll_Click);
    connect(ui.cmdMerge, &QPushButton::clicked, this, &frmMerge::cmdMerge_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmMerge::cmdCancel_Click);
    connect(ui.lstSource, &QListWidget::currentRowChanged, this, [this] { lstSource_Click(); });
    connect(ui.lstSource, &QListWidget::itemClicked, this, [this] { lstSource_Click(); });
    connect(ui.lstDest, &QListWidget::currentRowChanged, this, [this] { lstDest_Click(); });
    connect(ui.lstDest, &QListWidget::itemClicked, this, [this] { lstDest_Click(); });
    connect(ui.mnuHelpContents, &QAction::triggered, this, [] { ShowHelpContents(nullptr); });
    connect(ui.mnuMergeHelp, &QAction::triggered, this,
            [] { ShowHelpTopic(nullptr, QStringLiteral("Merge.html")); });
    connect(ui.mnuWhatsthis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuAbout, &QAction::triggered, this, &frmMerge::mnuAbout_Click);
    // F1 and F2 work wherever the focus is in the window.
    for (QAction* action : {ui.mnuMergeHelp, ui.mnuWhatsthis}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

QString frmMerge::VersionText() {
    return QStringLiteral("1.0.0");
}

void frmMerge::cmdSelectAll_Click() {
    m_controller.TickUnlisted(true);
    ui.txtSongView->setEnabled(false);
    ui.lstSource->setEnabled(false);
    for (int i = 0; i < ui.lstSource->count(); ++i)
        ui.lstSource->item(i)->setCheckState(Qt::Checked);
    ui.lstSource->setEnabled(true);
    ui.txtSongView->setEnabled(true);
    ui.txtSongView->clear();
}

void frmMerge::cmdClearAll_Click() {
    m_controller.TickUnlisted(false);
    ui.txtSongView->setEnabled(false);
    for (int i = 0; i < ui.lstSource->count(); ++i)
        ui.lstSource->item(i)->setCheckState(Qt::Unchecked);
    ui.txtSongView->setEnabled(true);
    ui.txtSongView->clear();
}

void frmMerge::lstSource_Click() {
    if (!ui.txtSongView->isEnabled())
        return;
    m_controller.ShowSourceSong(ui.lstSource->currentRow());
}

void frmMerge::lstDest_Click() {
    m_controller.ShowDestinationSong(ui.lstDest->currentRow());
}

void frmMerge::mnuAbout_Click() {
    ui.frmAbout->show();
    ui.frmAbout->raise();
}

void frmMerge::HideAbout() {
    ui.frmAbout->hide();
}

void frmMerge::mousePressEvent(QMouseEvent* event) {
    HideAbout();
    QDialog::mousePressEvent(event);
}

bool frmMerge::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        HideAbout();
    return QDialog::eventFilter(watched, event);
}

void frmMerge::ShowLists(const QStringList& source, const QStringList& destination) {
    ui.lstSource->clear();
    ui.lstDest->clear();
    ui.lstSource->setEnabled(false);
    ui.lstDest->setEnabled(false);
    int n = 0;
    const int maximum = ui.ProgressBar1->maximum();
    auto counted = [&] {
        ++n;
        if (n % 10 == 0 && n <= maximum && ui.ProgressBar1->isVisible()) {
            ui.ProgressBar1->setValue(n);
            ui.ProgressBar1->repaint();
        }
    };
    ui.lstSource->setUpdatesEnabled(false);
    for (const QString& title : source) {
        auto* item = new QListWidgetItem(OneLine(title), ui.lstSource);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        counted();
    }
    ui.lstSource->setUpdatesEnabled(true);
    ui.lstDest->setUpdatesEnabled(false);
    for (const QString& title : destination) {
        ui.lstDest->addItem(OneLine(title));
        counted();
    }
    ui.lstDest->setUpdatesEnabled(true);
    ui.lstSource->setEnabled(true);
    ui.lstDest->setEnabled(true);
}

void frmMerge::ShowFileNames(const QString& source, const QString& destination) {
    ui.lblSource->setText(
        FileNameFit::Fit(source, ui.lblSource->fontMetrics(), ui.lstSource->width()));
    ui.lblDest->setText(
        FileNameFit::Fit(destination, ui.lblDest->fontMetrics(), ui.lstDest->width()));
}

void frmMerge::ShowProgress(const QString& text, int maximum) {
    ui.lblProgress->setText(text);
    ui.lblProgress->repaint();
    if (maximum < 0) {
        ui.ProgressBar1->hide();
        return;
    }
    ui.ProgressBar1->setRange(0, std::max(1, maximum));
    ui.ProgressBar1->setValue(0);
    ui.ProgressBar1->show();
    ui.ProgressBar1->repaint();
}

void frmMerge::SetProgress(int value) {
    ui.ProgressBar1->setValue(value);
    ui.ProgressBar1->repaint();
}

QVector<bool> frmMerge::SourceTicks() const {
    QVector<bool> ticks;
    ticks.reserve(ui.lstSource->count());
    for (int i = 0; i < ui.lstSource->count(); ++i)
        ticks << (ui.lstSource->item(i)->checkState() == Qt::Checked);
    return ticks;
}

bool frmMerge::UsageTicked() const {
    return ui.chkUsage->isChecked();
}

void frmMerge::ShowSong(const QString& text) {
    ShownText::Of(text, QStringLiteral("The song"), QStringLiteral("The song file"))
        .ShowIn(*ui.txtSongView);
}
