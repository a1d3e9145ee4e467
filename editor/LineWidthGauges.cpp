#include "editor/LineWidthGauges.h"

#include "platform/LongLines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <algorithm>

LineWidthGauges::LineWidthGauges(std::vector<Gauge> gauges, QLabel* caretLine)
    : m_gauges(std::move(gauges)), m_caretLine(caretLine) {
    for (const Gauge& gauge : m_gauges)
        m_followed.push_back(
            QObject::connect(gauge.Box, &QPlainTextEdit::textChanged, gauge.Bar,
                             [this, gauge] { ShowWidth(gauge.Bar, CaretLineWidth(gauge.Box)); }));
}

LineWidthGauges::~LineWidthGauges() {
    for (const QMetaObject::Connection& followed : m_followed)
        QObject::disconnect(followed);
}

int LineWidthGauges::CaretLineWidth(const QPlainTextEdit* box) const {
    int width = 0;
    m_check.TooLong(box->toPlainText(), box->textCursor().position(), 0, &width);
    return width;
}

void LineWidthGauges::ShowWidth(QProgressBar* bar, int width) {
    bar->setValue(std::min(width, bar->maximum()));
}

void LineWidthGauges::SetLimit(int limit) {
    for (const Gauge& gauge : m_gauges) {
        gauge.Bar->setMinimum(0);
        gauge.Bar->setMaximum(std::max(1, limit));
    }
}

bool LineWidthGauges::Measure(QPlainTextEdit* box, int limit) {
    const QString text = box->toPlainText();
    const int caret = box->textCursor().position();
    const int width = CaretLineWidth(box);
    const bool tooLong = width > limit;
    m_caretLine->setText(OneLine(LineWidthCheck::CaretLine(text, caret)));
    // A box without a bar of its own shows on the last one, the bridges'.
    const auto own = std::find_if(m_gauges.begin(), m_gauges.end(),
                                  [box](const Gauge& gauge) { return gauge.Box == box; });
    QProgressBar* bar = own != m_gauges.end() ? own->Bar : m_gauges.back().Bar;
    ShowWidth(bar, width);
    if (!tooLong)
        return false;
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(p);
    return true;
}
