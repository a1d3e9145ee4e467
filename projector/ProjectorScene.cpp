#include "projector/ProjectorScene.h"

#include "projector/SceneObserver.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
const QString Arial = QStringLiteral("Arial");
constexpr int IconBoxSize = 34;

QImage BlankPicture(const QSize& size) {
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::black);
    return picture;
}
} // namespace

ProjectorScene::Parts::Parts()
    : picture(BlankPicture(QSize(DesignWidth, DesignHeight))),
      title(QStringLiteral("Song name"), Arial, 18, true, ProjectorLabel::FixedWidth, DesignWidth),
      author(QStringLiteral("Author info"), Arial, 12, true, ProjectorLabel::FixedWidth,
             DesignWidth),
      copyright(QStringLiteral("Copyright info"), Arial, 12, false, ProjectorLabel::AutoSize),
      message(QStringLiteral("Message"), Arial, 20.25, false, ProjectorLabel::WordWrap,
              DesignWidth),
      messageWidth(QStringLiteral("Message width"), Arial, 8.25, false, ProjectorLabel::AutoSize),
      fontTest(QString(), Arial, 8.25, false, ProjectorLabel::AutoSize) {
    message.SetForeColor(QColor(255, 255, 0));
    message.SetBackColor(Qt::black);
    message.SetTransparent(false);
    icon.Resize(IconBoxSize, IconBoxSize);
}

ProjectorScene::ProjectorScene() = default;

void ProjectorScene::ResetToDesign() {
    m_parts = Parts();
    Changed();
}

void ProjectorScene::Fit(const QSize& size) {
    if (m_parts.picture.size() == size)
        return;
    // Persistent drawing: what was drawn stays where the picture still reaches.
    QImage picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.drawImage(0, 0, m_parts.picture);
    painter.end();
    m_parts.picture = picture;
}

void ProjectorScene::SizeBufferToPicture() {
    PictureBox& buffer = m_parts.buffer;
    if (buffer.Width() != Width() || buffer.Height() != Height())
        buffer.Resize(Width(), Height());
}

void ProjectorScene::CoverWithItsPicture() {
    PictureBox& buffer = m_parts.buffer;
    const QImage& picture = m_parts.picture;
    QImage& cover = buffer.Image();
    // The cover is written over in place where it fits: a new frame-sized
    // image at every step is fresh memory that the system hands out a page
    // at a time on first touch, which made the first steps after the start
    // many times slower than the later ones. A cover that is not its own
    // (after a screen that went up through it, it shares its pixels with the
    // picture and a page composed ahead) would be copied to fresh memory
    // before it is written over: it shares the picture's pixels instead,
    // which is the same cover, and either is copied only when drawn on.
    if (!cover.isDetached() && picture.size() == QSize(Width(), Height())) {
        cover = picture;
    } else if (cover.size() == QSize(Width(), Height()) && cover.format() == picture.format() &&
               picture.width() >= Width() && picture.height() >= Height() &&
               picture.depth() % 8 == 0) {
        const size_t rowBytes = size_t(Width()) * size_t(picture.depth() / 8);
        for (int y = 0; y < Height(); ++y)
            std::memcpy(cover.scanLine(y), picture.constScanLine(y), rowBytes);
        cover.setDotsPerMeterX(picture.dotsPerMeterX());
        cover.setDotsPerMeterY(picture.dotsPerMeterY());
        cover.setOffset(picture.offset());
    } else {
        cover = picture.copy(0, 0, Width(), Height());
    }
    buffer.Move(0, 0);
    buffer.SetVisible(true);
    ChangedNow(QRegion(Rect()));
}

void ProjectorScene::MoveOverlay(int left, int top) {
    PictureBox& buffer = m_parts.buffer;
    const QRect before(buffer.Left(), buffer.Top(), buffer.Width(), buffer.Height());
    buffer.Move(left, top);
    if (buffer.Visible())
        ChangedNow(QRegion(before).united(QRect(left, top, buffer.Width(), buffer.Height())));
}

PreviewBox* ProjectorScene::MiniViewOfSize(const QSize& pixels) {
    if (pixels.isEmpty()) {
        m_miniView.reset();
        return nullptr;
    }
    if (!m_miniView || m_miniView->Image().size() != pixels)
        m_miniView = std::make_unique<PreviewBox>(PreviewBox::Role::MiniView, pixels.width(),
                                                  pixels.height());
    return m_miniView.get();
}

void ProjectorScene::AddObserver(SceneObserver* observer) {
    if (observer &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void ProjectorScene::RemoveObserver(SceneObserver* observer) {
    std::erase(m_observers, observer);
}

void ProjectorScene::Changed(const QRegion& area) {
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->PictureChanged(area, false);
}

void ProjectorScene::ChangedNow(const QRegion& area) {
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->PictureChanged(area, true);
}

void ProjectorScene::MiniViewChanged() {
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->MiniViewChanged();
}
