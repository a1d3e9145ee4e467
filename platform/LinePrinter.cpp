#include "platform/LinePrinter.h"

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/WaitCursor.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The longest start of text (one character at least) that fits in width.
qsizetype FittingLength(const QFontMetricsF& metrics, const QString& text, qreal width) {
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// The pieces of a line the page is too narrow for: each as wide as fits,
// broken after the last blank that fits, the blanks at a break dropped.
QStringList Wrapped(const QFontMetricsF& metrics, QString rest, qreal width) {
    QStringList pieces;
    while (metrics.horizontalAdvance(rest) > width) {
        const qsizetype fits = FittingLength(metrics, rest, width);
        qsizetype cut = fits;
        // A blank just past the part that fits ends a word that fits whole.
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fits);
        if (blank > 0 && !rest.left(blank).trimmed().isEmpty())
            cut = blank;
        QString piece = rest.left(cut);
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        pieces.append(piece);
        rest = rest.mid(cut);
        qsizetype blanks = 0;
        while (blanks < rest.size() && rest.at(blanks) == QLatin1Char(' '))
            ++blanks;
        rest = rest.mid(blanks);
        if (rest.isEmpty())
            return pieces;
    }
    pieces.append(rest);
    return pieces;
}
} // namespace

LinePrinter::LinePrinter(Printer& printer) : m_printer(printer) {}

LinePrinter::~LinePrinter() {
    if (m_open)
        AbortJob();
}

QFont& LinePrinter::Font() {
    return m_printer.Font;
}

bool LinePrinter::BeginJob(const QString& name) {
    if (m_open)
        AbortJob();
    m_failed = false;
    m_y = 0;
    m_open = m_printer.BeginDocument(name.trimmed().isEmpty() ? QStringLiteral("Canticorama")
                                                              : name.trimmed());
    m_failed = !m_open;
    return m_open;
}

bool LinePrinter::Check(bool ok) {
    if (!ok)
        AbortJob();
    return ok;
}

void LinePrinter::Print(const QString& text) {
    PrintLines(text, Placing::Left);
}

void LinePrinter::PrintCentred(const QString& text) {
    PrintLines(text, Placing::Centred);
}

void LinePrinter::PrintLines(const QString& text, Placing placing) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    for (const QString& line : text.split(lineEnd))
        PrintLine(line, placing);
}

void LinePrinter::PrintLine(const QString& line, Placing placing) {
    if (!m_open || m_failed)
        return;
    const QFont font = m_printer.Font;
    const QFontMetricsF metrics = m_printer.Metrics(font);
    const QSizeF page = m_printer.PageSize();
    const qreal height = metrics.lineSpacing();
    for (const QString& piece : Wrapped(metrics, line, page.width())) {
        // A line taller than the page goes on a page of its own.
        if (m_y > 0 && m_y + height > page.height()) {
            if (!Check(m_printer.NewPage()))
                return;
            m_y = 0;
        }
        qreal x = 0;
        if (placing == Placing::Centred)
            x = std::max<qreal>(0, (page.width() - metrics.horizontalAdvance(piece)) / 2);
        if (!Check(m_printer.DrawText(QPointF(x, m_y), piece, font)))
            return;
        m_y += height;
    }
}

bool LinePrinter::EndJob() {
    if (!m_open)
        return false;
    m_open = false;
    if (m_failed)
        return false;
    if (!m_printer.EndDocument()) {
        m_printer.AbortDocument();
        m_failed = true;
        return false;
    }
    return true;
}

void LinePrinter::AbortJob() {
    if (m_open)
        m_printer.AbortDocument();
    m_open = false;
    m_failed = true;
}

int LinePrinter::PrintCopies(int copies,
                             const std::function<bool(LinePrinter& printer, int copy)>& printCopy) {
    return PrintCopies(copies, QString(), printCopy);
}

int LinePrinter::PrintCopies(int copies, const QString& jobName,
                             const std::function<bool(LinePrinter& printer, int copy)>& printCopy) {
    int ended = 0;
    bool failed = false;
    {
        WaitCursor hourglass;
        LinePrinter printer;
        for (int copy = 1; copy <= copies; ++copy) {
            if (!printer.BeginJob(jobName) || !printCopy(printer, copy) || !printer.EndJob()) {
                printer.AbortJob();
                failed = true;
                break;
            }
            ++ended;
        }
    }
    // Declining the PDF file offered where no printer is set up has been
    // said already.
    if (failed && !Services::printer().Declined())
        ReportPrinterError();
    return ended;
}

void LinePrinter::ReportPrinterError() {
    Services::prompter().MsgBox(QStringLiteral("Printer error. make sure printer is on, connected,"
                                               "\r\nand has paper, then try again."),
                                vbExclamation, QStringLiteral("Printer error!"));
}
