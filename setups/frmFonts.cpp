/*
 * Shows four sample fonts with their underline boxes and size offsets, and passes the operator's
 * changes to the ProjectorSetups of the current host. ShowFonts fills the controls from a record,
 * while clicks and value changes travel the other way through Setups(). The m_showing flag keeps
 * the two directions apart. Without a host the controls still work, but their changes go nowhere.
 * Closing a visible window hides it and then tells the host.
 */
#include "setups/frmFonts.h"

#include "core/MakeControl.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "setups/FontsWindowHost.h"
#include "setups/ProjectorSetups.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QSpinBox>

using FontRow = ProjectorLookRecord::FontRow;

frmFonts::frmFonts(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::frmFonts>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFonts"));
    SetFixedDialogFrame(this);
    // The visual preferences reach this window as every other one.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    m_samples = {ui->lblSongTextFont, ui->lblTitleFont, ui->lblAuthorFont, ui->lblCopyrightFont};
    m_underlines = {ui->chkSongTextFontUnderline, ui->chkTitleFontUnderline,
                    ui->chkAuthorFontUnderline, ui->chkCopyrightFontUnderline};
    // Indexed by FontRow like the two arrays above. The song text row has no size box, so its
    // entry stays null and each use of m_sizes tests for that.
    m_sizes = {nullptr, ui->udTitleFontSize, ui->udAuthorFontSize, ui->udCopyrightFontSize};
    connect(ui->cmdSongTextFont, &QPushButton::clicked, this, &frmFonts::cmdSongTextFont_Click);
    connect(ui->cmdTitleFont, &QPushButton::clicked, this, &frmFonts::cmdTitleFont_Click);
    connect(ui->cmdAuthorFont, &QPushButton::clicked, this, &frmFonts::cmdAuthorFont_Click);
    connect(ui->cmdCopyrightFont, &QPushButton::clicked, this, &frmFonts::cmdCopyrightFont_Click);
    connect(ui->cmdDone, &QPushButton::clicked, this, &frmFonts::cmdDone_Click);
    for (int row = 0; row < FontRow::FontRowCount; ++row) {
        m_samples[row]->installEventFilter(this);
        connect(m_underlines[row], &QCheckBox::clicked, this, [this, row](bool ticked) {
            if (ProjectorSetups* setups = Setups(); setups && !m_showing)
                setups->UnderlineClicked(FontRow(row), ticked);
        });
        if (m_sizes[row])
            connect(m_sizes[row], &QSpinBox::valueChanged, this, [this, row](int value) {
                // valueChanged also fires when ShowFonts calls setValue. Without the m_showing
                // test, showing a record would send its own offsets back to the setups as if the
                // operator had entered them.
                if (ProjectorSetups* setups = Setups(); setups && !m_showing)
                    setups->SizeOffsetChanged(FontRow(row), value);
            });
    }
    // F2 anywhere in the window opens the setups' help.
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F2);
    connect(help, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->ShowSetupsHelp();
    });
    addAction(help);
}

frmFonts::~frmFonts() = default;

ProjectorSetups* frmFonts::Setups() {
    return m_host ? &m_host->Setups() : nullptr;
}

void frmFonts::ShowFonts(const ProjectorLookRecord& record) {
    m_showing = true;
    for (int row = 0; row < FontRow::FontRowCount; ++row) {
        const ProjectorLookRecord::SampleFont& sample = record.Fonts[row];
        // Starting from the label's present font keeps the properties not set below, such as its
        // size.
        QFont font = m_samples[row]->font();
        font.setFamily(sample.Name);
        font.setBold(sample.Bold);
        font.setItalic(sample.Italic);
        font.setUnderline(sample.Underline);
        m_samples[row]->setFont(font);
        // The box follows UnderlineTicked, which the record holds apart from the sample's own
        // Underline.
        m_underlines[row]->setChecked(record.UnderlineTicked[row]);
        if (m_sizes[row])
            m_sizes[row]->setValue(record.SizeOffsets[row]);
    }
    m_showing = false;
}

// The dialog is this window's, so that this window, not the setups window
// under it, comes back to the front when the dialog closes.
void frmFonts::FontClicked(FontRow row) {
    ProjectorSetups* setups = Setups();
    if (!setups)
        return;
    // A hidden window passes nullptr, and so is neither offered as the dialog's owner nor raised
    // afterwards.
    setups->FontButtonClicked(row, isVisible() ? this : nullptr);
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void frmFonts::cmdDone_Click() {
    // Hidden first, so this window is already out of the way when the host hears of it. Esc comes
    // here too, through reject().
    hide();
    if (m_host)
        m_host->FontsClosed();
}

void frmFonts::closeEvent(QCloseEvent* event) {
    // The title bar's close hides the window, as Close does.
    if (isVisible()) {
        // Ignoring the event keeps the window loaded. Once it is hidden, a further close request
        // falls through to accept() below.
        event->ignore();
        cmdDone_Click();
        return;
    }
    event->accept();
}

bool frmFonts::eventFilter(QObject* watched, QEvent* event) {
    // A click on a sample presses its row's button.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int row = 0; row < FontRow::FontRowCount; ++row) {
            if (watched == m_samples[row]) {
                FontClicked(FontRow(row));
                // The release is used up here; a release of another button goes on to the base
                // class.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
