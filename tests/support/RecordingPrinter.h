#pragma once

#include "platform/Printer.h"

#include <QImage>
#include <QStringList>
#include <vector>

// The printer of a test: it keeps every document begun, with the lines drawn
// on it, and fails where it is told to. Its page is 7.5 by 10 inches of
// printable area at 72 dots an inch (a dot is a point), its fonts measured as
// on such a device. It is the program's printer while it exists.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;

    struct Line {
        QString text;
        QPointF at;
        QFont font;
        int page = 1;
    };
    struct Job {
        QString name; // the job's name in the printer queue
        std::vector<Line> lines;
        int pages = 1;
        bool ended = false;
        bool aborted = false;
    };
    std::vector<Job> jobs;

    // The jobs that came out, that is were ended; their lines' texts.
    int EndedJobs() const;
    QStringList Lines(int endedJob) const;
    const Job& Ended(int endedJob) const;

    QSizeF pageSize{540, 720};
    // From this document on (counting from 1; 0 never) every document fails:
    // at its start, at its first line, or at its end.
    int failFromJob = 0;
    enum class FailAt { Begin, Draw, End } failAt = FailAt::Draw;

    bool BeginDocument(const QString& name) override;
    QSizeF PageSize() const override { return pageSize; }
    QFontMetricsF Metrics(const QFont& font) const override;
    bool DrawText(const QPointF& topLeft, const QString& text, const QFont& font) override;
    bool NewPage() override;
    bool EndDocument() override;
    void AbortDocument() override;

private:
    bool Fails(FailAt step) const;
    QImage m_device;
    bool m_open = false;
};
