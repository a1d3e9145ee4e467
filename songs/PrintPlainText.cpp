#include "songs/PrintPlainText.h"

#include "core/PathsAndLines.h"
#include "platform/LinePrinter.h"
#include "platform/Printer.h"
#include "settings/clsOptions.h"

#include <algorithm>
#include <cmath>

int PrintPlainText(const QString& text, int copies, const QString& jobName) {
    QString name = jobName;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!name.trimmed().isEmpty())
            break;
        name = line.trimmed();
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

    const int ended = LinePrinter::PrintCopies(copies, name, [&text](LinePrinter& printer, int) {
        printer.Print();
        const QString licence = clsOptions::Instance().Misc.CCLINumber;
        if (MiscSettings::CCLINumberCounts(licence))
            printer.Print(RemoveMarkerLines(text + QStringLiteral("\r\nCCLI License: ") + licence));
        else
            printer.Print(RemoveMarkerLines(text));
        return true;
    });

    font.setPointSize(oldSize);
    font.setFamily(oldName);
    return ended;
}
