#include "tests/support/RecordingPrinter.h"

#include "platform/Services.h"

#include <QTest>

RecordingPrinter::RecordingPrinter() : m_device(8, 8, QImage::Format_RGB32) {
    // 72 dots an inch.
    m_device.setDotsPerMeterX(2835);
    m_device.setDotsPerMeterY(2835);
    Services::SetPrinter(this);
}

RecordingPrinter::~RecordingPrinter() {
    Services::SetPrinter(nullptr);
}

int RecordingPrinter::EndedJobs() const {
    return int(std::count_if(jobs.begin(), jobs.end(), [](const Job& j) { return j.ended; }));
}

const RecordingPrinter::Job& RecordingPrinter::Ended(int endedJob) const {
    int seen = -1;
    for (const Job& job : jobs)
        if (job.ended && ++seen == endedJob)
            return job;
    qFatal("no ended job %d", endedJob);
}

QStringList RecordingPrinter::Lines(int endedJob) const {
    QStringList texts;
    for (const Line& line : Ended(endedJob).lines)
        texts.append(line.text);
    return texts;
}

bool RecordingPrinter::Fails(FailAt step) const {
    return failFromJob > 0 && int(jobs.size()) >= failFromJob && failAt == step;
}

bool RecordingPrinter::BeginDocument(const QString& name) {
    if (m_open)
        QTest::qFail("a document begun while another is open", __FILE__, __LINE__);
    jobs.emplace_back();
    jobs.back().name = name;
    if (Fails(FailAt::Begin)) {
        jobs.back().aborted = true;
        return false;
    }
    m_open = true;
    return true;
}

QFontMetricsF RecordingPrinter::Metrics(const QFont& font) const {
    return QFontMetricsF(font, &m_device);
}

bool RecordingPrinter::DrawText(const QPointF& topLeft, const QString& text, const QFont& font) {
    if (!m_open || Fails(FailAt::Draw))
        return false;
    Job& job = jobs.back();
    job.lines.push_back({text, topLeft, font, job.pages});
    return true;
}

bool RecordingPrinter::NewPage() {
    if (!m_open)
        return false;
    ++jobs.back().pages;
    return true;
}

bool RecordingPrinter::EndDocument() {
    if (!m_open || Fails(FailAt::End))
        return false;
    m_open = false;
    jobs.back().ended = true;
    return true;
}

void RecordingPrinter::AbortDocument() {
    if (!jobs.empty() && !jobs.back().ended)
        jobs.back().aborted = true;
    m_open = false;
}
