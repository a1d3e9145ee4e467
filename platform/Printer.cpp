#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

Printer::Printer() : Font(QStringLiteral("Arial"), 12) {}

Printer::~Printer() {
    if (m_painter && m_painter->isActive())
        AbortDocument();
}

std::unique_ptr<QPrinter> Printer::MakeDevice(const QString& name) {
    // Looked up at every document, so the printouts follow the system's
    // default printer as it changes.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    device->setDocName(name);
    // Every copy of a printout is a job of its own.
    device->setCopyCount(1);
    return device;
}

bool Printer::BeginDocument(const QString& name) {
    if (m_painter && m_painter->isActive())
        AbortDocument();
    m_device = MakeDevice(name);
    if (!m_device)
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device.get()) || Failing()) {
        AbortDocument();
        return false;
    }
    m_painter->setPen(Qt::black);
    return true;
}

bool Printer::Failing() const {
    return !m_device || m_device->printerState() == QPrinter::Error ||
           m_device->printerState() == QPrinter::Aborted;
}

QSizeF Printer::PageSize() const {
    if (!m_device)
        return {};
    return QSizeF(m_device->width(), m_device->height());
}

QFontMetricsF Printer::Metrics(const QFont& font) const {
    return m_device ? QFontMetricsF(font, m_device.get()) : QFontMetricsF(font);
}

bool Printer::DrawText(const QPointF& topLeft, const QString& text, const QFont& font) {
    if (!m_painter || !m_painter->isActive())
        return false;
    m_painter->setFont(font);
    const QFontMetricsF metrics(font, m_device.get());
    m_painter->drawText(topLeft + QPointF(0, metrics.ascent()), text);
    return !Failing();
}

bool Printer::NewPage() {
    return m_device && m_painter && m_painter->isActive() && m_device->newPage() && !Failing();
}

bool Printer::EndDocument() {
    if (!m_painter || !m_painter->isActive())
        return false;
    const bool ended = m_painter->end() && !Failing();
    m_painter.reset();
    m_device.reset();
    return ended;
}

void Printer::AbortDocument() {
    if (m_device)
        m_device->abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_device.reset();
}
