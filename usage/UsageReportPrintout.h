#pragma once

#include <QString>
#include <functional>

struct FormGeometry;
struct MiscSettings;

// The usage report window's printout and the place it keeps between reports.
class UsageReportPrintout {
public:
    enum class Result { Printed, Cancelled, Failed };

    // Prints copies of the report on the program's printer, each its own
    // document: "Canticorama  Song usage report." and an empty line, then at
    // 12 point "Generated on " and today's date (the clock's) in the short
    // form, an empty line, the report's lines and two empty lines. The
    // printer's font is Courier New 16 point from the first copy's title on
    // (the later titles keep 12 point, as the printout always had them); its
    // name and size are put back afterwards. afterLine runs after each report
    // line (the window lets events run there, so Cancel can act). A failure
    // says "Printer error!" and ends the printout.
    Result Print(const QString& report, int copies, const std::function<void()>& afterLine = {});
    // Stops the printout at the next line: the document in hand is thrown
    // away, no further copy is printed.
    void Cancel() { m_cancelled = true; }
    bool Printing() const { return m_printing; }

    // Done: the window's inside size and position (twips) into the settings
    // when its state is normal, the state when it is not minimised.
    static void StoreWindowPlace(MiscSettings& misc, int state, const FormGeometry& geometry);

private:
    bool m_cancelled = false;
    bool m_printing = false;
};
