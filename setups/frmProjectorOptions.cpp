/*
 * Puts the projector look on screen for editing and passes the operator's actions to the
 * ProjectorSetups controller, which holds the working record. Data runs in a circle: a click or
 * typed number goes to a controller method, and ShowRecord copies the record back into the
 * controls. While that copy runs m_showing is true, so handlers that test it ignore signals the
 * copy itself raises. The constructor fills the tables of boxes, swatches and captions that
 * ShowRecord walks, so it must finish them before loading. Labels and frames get their clicks and
 * keys through one event filter and a table of handlers.
 */
#include "setups/frmProjectorOptions.h"

#include "core/Dialogs.h"
#include "core/FileIcon.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/ProjectorKeys.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "setups/frmFonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QWhatsThis>
#include <algorithm>

using Swatch = ProjectorLookRecord::Swatch;

namespace {

// The position in this list is the swatch's number, so it must keep the order of the record's
// Swatches and of CaptionNames. Number 3, for instance, pairs shpBackColor here with
// lblProjectorBackground there. Each name must equal the control's object name in the form,
// because the constructor finds the control by it.
constexpr std::array<const char*, ProjectorLookRecord::SwatchCount> SwatchNames{
    "shpSongTextForeColor",  "shpShadeColor",          "shpOutlineColor",
    "shpBackColor",          "shpGradientColor",       "shpSongNameForeColor",
    "shpSongNameBackColor",  "shpAuthorNameForeColor", "shpAuthorNameBackColor",
    "shpCopyrightForeColor", "shpCopyrightBackColor",  "shpTitleAuthorFrameColor",
    "shpFrameColor"};
constexpr std::array<const char*, ProjectorLookRecord::SwatchCount> CaptionNames{
    "lblSongTextForeColor",   "lblShadeColor",          "lblOutlineColor",
    "lblProjectorBackground", "lblGradientColor",       "lblSongNameText",
    "lblSongNameBackground",  "lblAuthorNameForeColor", "lblAuthorBackground",
    "lblCopyrightForeColor",  "lblCopyrightBackground", "lblTitleAuthorFrameColor",
    "lblFrameColor"};

// Setting the palette alone would not show: a plain child widget lets its parent's background
// through until autoFillBackground is on.
void FillSwatch(QFrame* swatch, qint32 value) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColorFromNumber(value));
    swatch->setPalette(p);
    swatch->setAutoFillBackground(true);
}

} // namespace

frmProjectorOptions::frmProjectorOptions(PresentationLink& slides, const SongProjectorSetup& song,
                                         SetupsLiveControls& controls, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::frmProjectorOptions>()) {
    ui->setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmProjectorOptions"));
    SetFixedDialogFrame(this);
    // The controller gets this window as its view, so the form must be set up first. The handlers
    // connected below look m_setups up when they run, not when they are connected.
    m_setups = std::make_unique<ProjectorSetups>(clsOptions::Instance(), clsProjector::Instance(),
                                                 *this, slides, song, controls);
    // The end of a quick preview puts the projector back on the chosen
    // monitor through the controller.
    if (auto* keys = dynamic_cast<ProjectorKeys*>(clsProjector::Instance().WindowInput()))
        keys->SetSetupsWindow(&m_setups->ExitPreviewLink());
    // Kept in a member because the separator is made here and not in the form; ApplyMode shows and
    // hides it together with the save entries below it.
    m_fileDivider = ui->mnuFile->insertSeparator(ui->mnuSave);

    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });

    // A box is known by its group and its place in BoxesOf. The same i serves m_groupBoxes,
    // GroupBoxClicked and the record's Ticked, so the three stay in step only while the boxes are
    // pushed in list order.
    for (SetupGroup group : AllSetupGroups) {
        const auto& boxes = BoxesOf(group);
        for (int i = 0; i < int(boxes.size()); ++i) {
            auto* box = findChild<QCheckBox*>(QLatin1String(boxes[i].Name));
            m_groupBoxes[int(group)].push_back(box);
            // The clicked signal comes from the operator and not from setChecked, so ShowRecord
            // can tick boxes without calling the controller; the m_showing test holds the same
            // rule a second time.
            connect(box, &QCheckBox::clicked, this, [this, group, i] {
                if (!m_showing)
                    m_setups->GroupBoxClicked(group, i);
            });
        }
    }
    for (int s = 0; s < ProjectorLookRecord::SwatchCount; ++s) {
        m_swatches[s] = findChild<QFrame*>(QLatin1String(SwatchNames[s]));
        m_colorCaptions[s] = findChild<QLabel*>(QLatin1String(CaptionNames[s]));
        // The handler captures s by value, so each caption keeps its own number after the loop has
        // moved on. The swatch below reuses it behind its own test.
        const auto handler = [this, s] { m_setups->ColorCaptionClicked(Swatch(s)); };
        MakeClickable(m_colorCaptions[s], handler);
        // The swatch stands for its caption, and does nothing while the
        // caption is greyed.
        MakeClickable(m_swatches[s], [this, s, handler] {
            if (m_colorCaptions[s]->isEnabled())
                handler();
        });
        // A caption takes its access key itself (as a focus stop) and opens
        // its colour dialog; Space or Enter there opens it again.
        m_colorCaptions[s]->setBuddy(m_colorCaptions[s]);
    }
    MakeClickable(ui->Label18, [this] { m_setups->GradientCaptionClicked(0); });
    MakeClickable(ui->Label19, [this] { m_setups->GradientCaptionClicked(1); });
    MakeClickable(ui->Label20, [this] { m_setups->GradientCaptionClicked(2); });
    // Its letter ticks the gradient as its click does (the other two
    // gradient captions have no free letter).
    ui->Label20->setBuddy(ui->Label20);
    MakeClickable(ui->Label3, [this] { cmdProjectorBackgroundImage_Click(); });
    MakeClickable(ui->picProjectorIcon, [this] { picProjectorIcon_Click(); });
    // The event filter tests only whether the clicked label itself is enabled, and ApplyMode greys
    // the picture but not this caption. The caption therefore asks the picture before acting.
    MakeClickable(ui->lblProjectorIcon, [this] {
        if (ui->picProjectorIcon->isEnabled())
            picProjectorIcon_Click();
    });

    // A click on a number box's caption moves the focus into the box; the
    // box then selects its whole text, so a typed number replaces it.
    for (const auto& [caption, target] :
         {std::pair<QLabel*, QWidget*>{ui->Label12, ui->txtMinLines},
          {ui->Label13, ui->txtMaxLines},
          {ui->Label11, ui->cboProjectorMonitor}}) {
        // A plain pointer for the lambda to copy: target only names a member of the temporary
        // list, which is gone when the loop ends, long before a click comes.
        QWidget* box = target;
        MakeClickable(caption, [box] {
            if (box->isEnabled())
                box->setFocus(Qt::MouseFocusReason);
        });
    }
    // These two boxes share the event filter for its focus rule only; they are not in m_clickable,
    // so their clicks and keys take the normal way.
    for (QLineEdit* box : {ui->txtMinLines, ui->txtMaxLines})
        box->installEventFilter(this);

    // Ties a check box to a controller rule given as a member pointer. The get() is needed because
    // unique_ptr has no ->* operator of its own.
    const auto onCheck = [this](QCheckBox* box, void (ProjectorSetups::*rule)(bool)) {
        connect(box, &QCheckBox::clicked, this, [this, rule](bool ticked) {
            if (!m_showing)
                (m_setups.get()->*rule)(ticked);
        });
    };
    onCheck(ui->chkUseImage, &ProjectorSetups::chkUseImage_Click);
    onCheck(ui->chkFrame, &ProjectorSetups::chkFrame_Click);
    onCheck(ui->chkTransparant, &ProjectorSetups::chkTransparant_Click);
    onCheck(ui->chkTransparantCopyright, &ProjectorSetups::chkTransparantCopyright_Click);

    // The textEdited signal comes only from typing, so a setText in ShowRecord or in the spin box
    // handlers does not come back here.
    connect(ui->txtMinLines, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_setups->txtMinLines_Change(text); });
    connect(ui->txtMaxLines, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_setups->txtMaxLines_Change(text); });
    // An arrow click must both write the text box and call the rule, since setText raises no
    // textEdited. Stepping from 4 to 5 writes "5" and hands "5" to txtMinLines_Change, just as
    // typing it would.
    connect(ui->udMinLines, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_showing)
            return;
        ui->txtMinLines->setText(QString::number(value));
        m_setups->txtMinLines_Change(ui->txtMinLines->text());
    });
    connect(ui->udMaxLines, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_showing)
            return;
        ui->txtMaxLines->setText(QString::number(value));
        m_setups->txtMaxLines_Change(ui->txtMaxLines->text());
    });
    // The activated signal comes only from the operator's choice, so refilling the list or setting
    // its index in ShowRecord does not count as picking a monitor.
    connect(ui->cboProjectorMonitor, &QComboBox::activated, this,
            &frmProjectorOptions::cboProjectorMonitor_Click);

    connect(ui->cmdDone, &QPushButton::clicked, this, &frmProjectorOptions::cmdDone_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmProjectorOptions::cmdCancel_Click);
    connect(ui->cmdLoadDefault, &QPushButton::clicked, this,
            &frmProjectorOptions::cmdLoadDefault_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmProjectorOptions::cmdSave_Click);
    connect(ui->cmdFonts, &QPushButton::clicked, this, &frmProjectorOptions::cmdFonts_Click);
    connect(ui->cmdViewInPriMon, &QPushButton::clicked, this,
            &frmProjectorOptions::cmdViewInPriMon_Click);
    connect(ui->cmdProjectorBackgroundImage, &QPushButton::clicked, this,
            &frmProjectorOptions::cmdProjectorBackgroundImage_Click);
    connect(ui->mnuOpen, &QAction::triggered, this, &frmProjectorOptions::mnuOpen_Click);
    connect(ui->mnuSave, &QAction::triggered, this, &frmProjectorOptions::mnuSave_Click);
    connect(ui->mnuSaveAs, &QAction::triggered, this, &frmProjectorOptions::mnuSaveAs_Click);
    connect(ui->mnuDone, &QAction::triggered, this, &frmProjectorOptions::cmdDone_Click);
    connect(ui->HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui->mnuProjSetupHelp, &QAction::triggered, this,
            &frmProjectorOptions::mnuProjSetupHelp_Click);
    connect(ui->mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui->mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui->mnuAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    for (QAction* action : {ui->mnuProjSetupHelp, ui->mnuWhatsThis})
        addAction(action);
    // Loading goes last: a ShowRecord during it reads the box, swatch and caption tables and,
    // through ApplyMode, the file divider, all of which are filled above.
    Form_Load();
}

// Takes back the pointers others hold to this window and its controller before both are destroyed.
// The font window is left alone when another host has taken it over, and m_fonts is null by itself
// once that window is gone.
frmProjectorOptions::~frmProjectorOptions() {
    if (m_fonts && m_fonts->Host() == this)
        m_fonts->SetHost(nullptr);
    // At shut-down the engine may be gone before the window.
    if (clsProjector* engine = clsProjector::ExistingInstance())
        if (auto* keys = dynamic_cast<ProjectorKeys*>(engine->WindowInput()))
            keys->SetSetupsWindow(nullptr);
}

void frmProjectorOptions::Form_Load() {
    // The icon box is 32 pixels square, its caption 5 pixels to its right.
    QLabel* icon = ui->picProjectorIcon;
    // The size must be set before the caption is placed, as the next step measures the icon's
    // width and height.
    icon->resize(32, 32);
    QLabel* caption = ui->lblProjectorIcon;
    // The caption is centred on the icon's height: one 20 pixels high starts (32 - 20) / 2 = 6
    // pixels below the icon's top.
    caption->move(icon->x() + icon->width() + 5,
                  icon->y() + (icon->height() - caption->height()) / 2);
    m_setups->Load();
}

// Sets what may be used in the default setup against a setup file: one flag drives both sides, so
// the default's buttons are enabled exactly when the file entries are hidden. ShowRecord calls it
// at each refresh. Greying Cancel here also turns off Esc, because reject asks that button.
void frmProjectorOptions::ApplyMode() {
    const bool defaults = m_setups->DefaultOnlyEnabled();
    ui->cmdSave->setEnabled(defaults);
    ui->cmdCancel->setEnabled(defaults);
    m_fileDivider->setVisible(!defaults);
    ui->mnuSave->setVisible(!defaults);
    ui->mnuSaveAs->setVisible(!defaults);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->txtMinLines, ui->udMinLines, ui->txtMaxLines, ui->udMaxLines,
             ui->cboProjectorMonitor, ui->picProjectorIcon})
        w->setEnabled(defaults);
    for (QCheckBox* box : m_groupBoxes[int(SetupGroup::Vertical)])
        box->setEnabled(defaults);
}

// The control's address is the key, so a second call for the same control replaces its handler.
// The filter only sees events of controls registered here or given the filter directly.
void frmProjectorOptions::MakeClickable(QWidget* control, std::function<void()> handler) {
    m_clickable.insert(control, std::move(handler));
    control->installEventFilter(this);
}

// Filters events before the controls get them. Returning true ends an event here, as after a
// handler has run; everything else goes on to QDialog, including shortcuts that more than one
// control claims.
bool frmProjectorOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        (watched == ui->txtMinLines || watched == ui->txtMaxLines)) {
        auto* box = static_cast<QLineEdit*>(watched);
        // After the focus change is done, or the click that brought it
        // places the cursor over the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    const auto it = m_clickable.constFind(watched);
    if (it == m_clickable.constEnd())
        return QDialog::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the control, so moving off before letting go drops the
        // click, as on a button. On the 32 pixel icon a release at x = 40 does nothing.
        if (mouse->button() == Qt::LeftButton && control->isEnabled() &&
            control->rect().contains(mouse->position().toPoint())) {
            it.value()();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // There is no isEnabled test in this branch because keys go to the control with the focus,
        // and Qt moves the focus away from a control when it is disabled.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            it.value()();
            return true;
        }
    } else if (event->type() == QEvent::Shortcut && control->isEnabled() &&
               !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        // A caption's access key does what its click does, as a button's
        // would (a colour caption opens its dialog); the focus goes there
        // first, where Space does it again.
        control->setFocus(Qt::ShortcutFocusReason);
        it.value()();
        return true;
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A colour caption with the focus shows it by a frame.
        auto* label = qobject_cast<QLabel*>(control);
        // The search keeps the frame to the colour captions; other clickable labels keep their
        // look. The event is not consumed, so the label still handles its focus change itself.
        if (label && std::find(m_colorCaptions.begin(), m_colorCaptions.end(), label) !=
                         m_colorCaptions.end())
            label->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
    }
    return QDialog::eventFilter(watched, event);
}

// Copies the record into every control that shows part of it. m_showing must be cleared on the way
// out: a return added in the middle would leave the guarded handlers deaf.
void frmProjectorOptions::ShowRecord(const ProjectorSetups& setups) {
    const ProjectorLookRecord& r = setups.Record;
    m_showing = true;
    for (SetupGroup group : AllSetupGroups) {
        const auto& boxes = m_groupBoxes[int(group)];
        for (int i = 0; i < int(boxes.size()); ++i)
            boxes[i]->setChecked(r.Ticked(group, i));
    }
    for (int s = 0; s < ProjectorLookRecord::SwatchCount; ++s)
        FillSwatch(m_swatches[s], r.Swatches[s]);
    ui->chkUseImage->setChecked(r.UseImage);
    ui->chkFrame->setChecked(r.Frame);
    ui->chkTransparant->setChecked(r.Transparant);
    ui->chkTransparantCopyright->setChecked(r.TransparantCopyright);
    // Written only when different, because setText puts the cursor at the end. When a typed digit
    // leads back here, the text already matches and the operator's cursor stays where it was.
    if (ui->txtMinLines->text() != r.MinLines)
        ui->txtMinLines->setText(r.MinLines);
    if (ui->txtMaxLines->text() != r.MaxLines)
        ui->txtMaxLines->setText(r.MaxLines);
    {
        // Without the blockers a changed value would signal its handler. Text that is empty or no
        // number becomes 0 in toInt, and setValue holds that to the spin box's range, while the
        // text box keeps the record's own text.
        const QSignalBlocker minBlock(ui->udMinLines);
        const QSignalBlocker maxBlock(ui->udMaxLines);
        ui->udMinLines->setValue(r.MinLines.toInt());
        ui->udMaxLines->setValue(r.MaxLines.toInt());
    }
    QComboBox* monitors = ui->cboProjectorMonitor;
    {
        // The list is rebuilt only when its entries changed. The index is set after that, since
        // clear() drops the current choice; an index of -1 leaves nothing chosen.
        const QSignalBlocker block(monitors);
        QStringList now;
        for (int i = 0; i < monitors->count(); ++i)
            now << monitors->itemText(i);
        if (now != r.MonitorEntries) {
            monitors->clear();
            monitors->addItems(r.MonitorEntries);
        }
        monitors->setCurrentIndex(r.MonitorIndex);
    }
    ui->Label3->setText(OneLine(r.Label3));
    ui->cmdProjectorBackgroundImage->setEnabled(r.PictureButtonEnabled());
    ui->Label3->setEnabled(r.PictureButtonEnabled());
    // Greying a caption silences its swatch too, as the swatch's handler asks the caption first.
    // Only the captions need to follow the record's rules here.
    m_colorCaptions[Swatch::FrameColor]->setEnabled(r.FrameColorLabelEnabled());
    m_colorCaptions[Swatch::SongNameBack]->setEnabled(r.TitleAuthorBackEnabled());
    m_colorCaptions[Swatch::AuthorBack]->setEnabled(r.TitleAuthorBackEnabled());
    for (QCheckBox* box : m_groupBoxes[int(SetupGroup::FrameStyle)])
        box->setEnabled(r.TitleAuthorBackEnabled());
    m_colorCaptions[Swatch::CopyrightBack]->setEnabled(r.CopyrightBackEnabled());
    m_colorCaptions[Swatch::ShadeColor]->setEnabled(r.ShadeColorLabelEnabled());
    m_colorCaptions[Swatch::OutlineColor]->setEnabled(r.OutlineColorLabelEnabled());
    // A new QImage holds undefined pixels, so it is cleared to transparent before the icon is
    // drawn over it.
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (!r.EditIconFileName.isEmpty() && DrawFileIcon(r.EditIconFileName, r.EditIconIndex, icon))
        ui->picProjectorIcon->setPixmap(QPixmap::fromImage(icon));
    ApplyMode();
    // An open font window shows the same record, so it is refreshed along with this one; the
    // pointer is null until the fonts button has been used.
    if (m_fonts)
        m_fonts->ShowFonts(r);
    m_showing = false;
}

// The controller's method takes no index, so the choice must be in the record before it is called.
void frmProjectorOptions::cboProjectorMonitor_Click(int index) {
    m_setups->Record.MonitorIndex = index;
    m_setups->cboProjectorMonitor_Click();
}

// The host is set before the window shows, so that its closing is reported back to FontsClosed,
// and the fonts are filled in first so that it opens with the record's values. When no window can
// be had, nothing happens.
void frmProjectorOptions::cmdFonts_Click() {
    m_fonts = LoadFormAs<frmFonts>(QStringLiteral("frmFonts"));
    if (m_fonts) {
        m_fonts->SetHost(this);
        m_fonts->ShowFonts(m_setups->Record);
        m_fonts->show();
    }
}

void frmProjectorOptions::mnuProjSetupHelp_Click() {
    ShowHelpTopic(this, QStringLiteral("ProOpts.html"));
}

void frmProjectorOptions::FontsClosed() {
    ShowRecord(*m_setups);
    TakeFocus();
}

void frmProjectorOptions::TakeFocus() {
    if (isVisible())
        activateWindow();
}

// Closes the font window through its own Done, as the operator would; a hidden one is passed over,
// so Done does not run twice.
void frmProjectorOptions::CloseFonts() {
    if (m_fonts && m_fonts->isVisible())
        m_fonts->cmdDone_Click();
}

// Hides the window without asking the controller. The flag lets a close event that arrives during
// hide() pass instead of starting CloseRequested; the window and its controller live on.
void frmProjectorOptions::Unload() {
    m_unloading = true;
    hide();
    m_unloading = false;
}

// Each show event activates the controller again, so a window that was hidden and reopened does
// not rely on the constructor for this.
void frmProjectorOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmProjectorOptions::closeEvent(QCloseEvent* event) {
    // The close box runs Done; the window stays when Done does not close it.
    if (m_unloading || !isVisible()) {
        event->accept();
        return;
    }
    // The event is refused before the controller is asked, so the window can only go by being
    // hidden, which Unload does.
    event->ignore();
    m_setups->CloseRequested();
}

// QDialog's own reject is not called, as it would hide the window behind the controller's back.
// With Cancel greyed, Esc does nothing.
void frmProjectorOptions::reject() {
    // Esc is Cancel while Cancel takes clicks.
    if (ui->cmdCancel->isEnabled())
        cmdCancel_Click();
}
