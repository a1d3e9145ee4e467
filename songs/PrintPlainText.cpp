#include "songs/PrintPlainText.h"

#include "core/PathsAndLines.h"
#include "platform/LinePrinter.h"
#include "platform/LongLines.h"
#include "platform/Printer.h"
#include "settings/clsOptions.h"

#include <algorithm>
#include <cmath>

int PrintPlainText(const QString& text, int copies, const QString& jobName) {
    QString name = CutLine(jobName);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!name.trimmed().isEmpty())
            break;
        name = CutLine(line.trimmed());
    }
    QFont& font = Services::printer().Font;
    const QString oldName = font.family();
    const int oldSize = std::max(1, int(std::lround(font.pointSizeF())));
    font.setFamily(QStringLiteral("Courier New"));
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
    font.setPointSize(12);

    // A line is printed as far as a text box shows one: wrapped whole, a
    // line of a megabyte ran to hundreds of pages.
    const auto print = [](LinePrinter& printer, const QString& lines) {
        printer.Print(CutLongLines(RemoveMarkerLines(lines), BoxLineLength));
    };
    const int ended = LinePrinter::PrintCopies(copies, name, [&](LinePrinter& printer, int) {
        printer.Print();
        const QString licence = clsOptions::Instance().Misc.CCLINumber;
        if (MiscSettings::CCLINumberCounts(licence))
            print(printer, text + QStringLiteral("\r\nCCLI License: ") + licence);
        else
            print(printer, text);
        return true;
    });

    font.setPointSize(oldSize);
    font.setFamily(oldName);
    return ended;
}
