/*
 * Prints the report text as one job per copy and writes the report window's place into the
 * settings. Print borrows the program's shared printer font for its whole run and puts family and
 * size back at the end. After each report line it hands control to afterLine; a Cancel called from
 * there only sets a flag, which the loop tests straight afterwards, so a copy ends between two
 * lines.
 */
#include "usage/UsageReportPrintout.h"

#include "core/FormRegistry.h"
#include "platform/Clock.h"
#include "platform/LinePrinter.h"
#include "platform/LongLines.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "settings/MiscSettings.h"
#include "usage/UsageDates.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

UsageReportPrintout::Result UsageReportPrintout::Print(const QString& report, int copies,
                                                       const std::function<void()>& afterLine) {
    // Cleared at the start because the window also calls Cancel when it closes with no printout
    // running; a flag left from then would stop this run after its first line.
    m_cancelled = false;
    m_printing = true;
    QFont& font = Services::printer().Font;
    const QString oldName = font.family();
    const double oldSize = font.pointSizeF();
    font.setFamily(QStringLiteral("Courier New"));
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
    font.setPointSize(16);

    // CR LF stands first among the choices so that the pair counts as one line end: "a\r\nb\r\n"
    // gives "a", "b" and an empty last piece. With a lone CR tried first, an empty line would
    // follow each line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = report.split(lineEnd);
    // The text ends with CR LF; the lines are those it ends.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    Result result = Result::Printed;
    {
        auto hourglass = std::make_unique<WaitCursor>();
        LinePrinter printer;
        for (int copy = 1; copy <= copies && result == Result::Printed; ++copy) {
            if (!printer.BeginJob(QStringLiteral("Song usage report"))) {
                result = Result::Failed;
                break;
            }
            printer.Print(QStringLiteral("Canticorama  Song usage report."));
            printer.Print();
            printer.Font().setPointSize(12);
            printer.Print(QStringLiteral("Generated on ") +
                          UsageDates::ShortDate(Services::clock().Now().date()));
            printer.Print();
            for (const QString& line : lines) {
                // As far as a text box shows a line, as every printout.
                printer.Print(CutLine(line, BoxLineLength));
                if (afterLine)
                    afterLine();
                // Tested after afterLine, since that is where Cancel can arrive. On a printer
                // failure only the line loop ends here, and EndJob's answer then decides the
                // result.
                if (m_cancelled || printer.Failed())
                    break;
            }
            if (m_cancelled) {
                printer.AbortJob();
                result = Result::Cancelled;
                break;
            }
            printer.Print();
            printer.Print();
            if (!printer.EndJob())
                result = Result::Failed;
        }
        // Also reached when BeginJob gave false. The block then closes, so the hourglass is gone
        // before the error message below appears.
        if (result == Result::Failed)
            printer.AbortJob();
    }
    font.setFamily(oldName);
    // A font sized in pixels reports -1 points, which cannot be set back.
    if (oldSize > 0)
        font.setPointSizeF(oldSize);
    m_printing = false;
    if (result == Result::Failed)
        LinePrinter::ReportPrinterError();
    return result;
}

void UsageReportPrintout::StoreWindowPlace(MiscSettings& misc, int state,
                                           const FormGeometry& geometry) {
    if (state == 0) {
        misc.RDHEight = geometry.height;
        misc.RDWidth = geometry.width;
        misc.RDTop = geometry.top;
        misc.RDLeft = geometry.left;
    }
    if (state != 1)
        misc.RDWindowState = qint16(state);
}
