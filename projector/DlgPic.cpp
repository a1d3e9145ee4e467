/*
 * Builds a small preview panel and keeps it in step with a file dialog. A selection stores its
 * path and goes to UpdatePreview, as do the button, the tick box and a change of folder; that one
 * method either blanks the panel or asks PreviewFile for the size text, the picture and its place.
 * The auto preview flag decides which of the two a new selection gets and whether the button is
 * visible. The monitor around the picture is painted once, while the panel is built.
 */
#include "projector/DlgPic.h"

#include "core/Dialogs.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The desktop colour of the monitor's screen where no picture covers it.
const QColor DesktopColor(0, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor DarkGrey(128, 128, 128);
} // namespace

DlgPic::DlgPic() : DlgPic(clsOptions::Instance(), clsProjector::Instance()) {}

DlgPic::DlgPic(clsOptions& options, clsProjector& projector, QWidget* parent)
    : QWidget(parent), m_options(options), m_previewFile(options, projector) {
    setObjectName(QStringLiteral("DlgPic"));
    // Each dialog starts with the choice stored last.
    DialogAutoPreview = m_options.Misc.AutoPreview;

    auto* monitor = new QLabel(this);
    m_picPreview = monitor;
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->setFixedSize(150, 131);
    monitor->setPixmap(
        QPixmap::fromImage(DrawPreviewFrame(palette().color(QPalette::Window), DesktopColor)));
    // A child of the monitor label, so its geometry counts from the drawing's top-left corner;
    // scaled contents stretch the pixmap over whatever rectangle UpdatePreview sets.
    m_imgpreview = new QLabel(m_picPreview);
    m_imgpreview->setObjectName(QStringLiteral("imgpreview"));
    m_imgpreview->setScaledContents(true);
    m_imgpreview->hide();

    m_lblSize = new QLabel(this);
    m_lblSize->setObjectName(QStringLiteral("lblSize"));
    m_lblSize->setTextFormat(Qt::PlainText);
    m_lblSize->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblSize->setMinimumWidth(150);
    m_cmdPreview = new QPushButton(QStringLiteral("&Preview"), this);
    m_cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    m_chkAutoPreview = new QCheckBox(QStringLiteral("&Auto Preview"), this);
    m_chkAutoPreview->setObjectName(QStringLiteral("chkAutoPreview"));

    auto* left = new QVBoxLayout;
    left->addWidget(m_picPreview);
    left->addWidget(m_lblSize);
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(m_cmdPreview);
    right->addWidget(m_chkAutoPreview);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addStretch();
    row->addLayout(right);

    // The box is ticked from the stored choice without acting on the tick.
    m_chkAutoPreview->setChecked(DialogAutoPreview);
    m_cmdPreview->setVisible(!DialogAutoPreview);
    connect(m_cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(m_chkAutoPreview, &QCheckBox::clicked, this, [this] { chkAutoPreview_Click(); });
}

void DlgPic::SelectionChanged(const QString& path) {
    // Kept even when nothing is shown now, since the button previews this path later.
    m_path = path;
    UpdatePreview(DialogAutoPreview);
}

void DlgPic::FolderChanged() {
    UpdatePreview(false);
}

void DlgPic::cmdPreview_Click() {
    UpdatePreview(true);
}

// Flips the flag instead of reading the box: both start equal and each click changes both. Ticking
// the box from code emits no clicked signal, so it would put the two out of step.
void DlgPic::chkAutoPreview_Click() {
    DialogAutoPreview = !DialogAutoPreview;
    if (DialogAutoPreview) {
        UpdatePreview(true);
        m_cmdPreview->hide();
    } else {
        // The preview shown stays.
        m_cmdPreview->show();
    }
    m_options.Misc.AutoPreview = DialogAutoPreview;
    m_options.SaveMisc();
}

void DlgPic::UpdatePreview(bool show) {
    if (!show) {
        m_imgpreview->hide();
        m_lblSize->clear();
        return;
    }
    const PreviewFile::Result result = m_previewFile.Preview(m_path);
    // Set before Shown is tested, so a file without a picture still gets the text that came with
    // its result.
    m_lblSize->setText(result.SizeText);
    if (!result.Shown) {
        m_imgpreview->hide();
        return;
    }
    m_imgpreview->setPixmap(QPixmap::fromImage(result.Picture));
    m_imgpreview->setGeometry(result.PictureRect);
    m_imgpreview->show();
}

QImage DlgPic::DrawPreviewFrame(const QColor& face, const QColor& screen) {
    QImage image(150, 131, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    auto line = [&p](int x1, int y1, int x2, int y2, const QColor& color) {
        p.setPen(color);
        p.drawLine(x1, y1, x2, y2);
    };
    // Both corners belong to the box, as a QRect made from two points includes them: 74 to 78 is
    // five pixels wide.
    auto fill = [&p](int x1, int y1, int x2, int y2, const QColor& color) {
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
    };
    // The face: light grey outline, a white edge top and left, dark grey
    // right and bottom, and a black line under it.
    for (int i = 0; i < 2; ++i) {
        line(i, i, 143 - i, i, Qt::white);
        line(i, i, i, 106 - i, Qt::white);
        line(144 - i, i, 144 - i, 106, DarkGrey);
        // Drawn after the white left edge, so the shared corner at 0, 106 ends up dark.
        line(i, 106 - i, 144, 106 - i, DarkGrey);
    }
    p.setPen(LightGrey);
    // An outline drawn with a one pixel pen reaches one pixel past the rectangle's size, so the
    // rectangle is shrunk by one to end on 142, 104.
    p.drawRect(QRect(QPoint(2, 2), QPoint(142, 104)).adjusted(0, 0, -1, -1));
    line(2, 107, 143, 107, Qt::black);
    // The recessed screen frame, its black rim and the screen.
    p.setPen(DarkGrey);
    p.drawRect(QRect(QPoint(10, 5), QPoint(134, 99)).adjusted(0, 0, -1, -1));
    line(10, 100, 136, 100, Qt::white);
    line(135, 5, 135, 100, Qt::white);
    fill(11, 6, 133, 98, Qt::black);
    // Starts two pixels inside the black box at the left and top but one at the right and bottom,
    // which leaves an uneven rim.
    fill(13, 8, 132, 97, screen);
    // The stand, with two buttons and the green power light.
    fill(55, 108, 95, 122, LightGrey);
    fill(40, 123, 104, 129, LightGrey);
    line(40, 129, 104, 129, DarkGrey);
    line(104, 123, 104, 129, DarkGrey);
    fill(74, 109, 78, 113, DarkGrey);
    fill(80, 109, 83, 113, DarkGrey);
    fill(85, 110, 86, 111, QColor(0, 255, 0));
    return image;
}
