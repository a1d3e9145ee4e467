#pragma once

#include "platform/Services.h"

#include <QFont>
#include <QString>
#include <functional>

class Printer;

// Prints lines of text on the program's printer, one job at a time: plain
// lines from the left edge of the printable area, centred lines, a new page
// when a line does not fit below the last one, and a line wider than the page
// wrapped at a blank (inside a word only when one word is wider). Every line
// takes the printer's font as it stands when the line is printed; the font
// stays with the printer between printouts.
//
// The first failure cancels the job in hand, so nothing of it comes out, and
// every later call of that job does nothing: a printout runs its steps and
// asks once, at EndJob, whether the copy came out.
class LinePrinter {
public:
    explicit LinePrinter(Printer& printer = Services::printer());
    // Cancels a job that was begun and not ended.
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // The printer's font, which the next lines are printed in.
    QFont& Font();

    // name: what the job is called in the printer's queue (the song's
    // title, "Queue list" and the date); "Canticorama" when empty.
    bool BeginJob(const QString& name = {});
    // Each line of text (lines end at CR LF, LF or CR) from the left edge;
    // an empty text is one empty line.
    void Print(const QString& text = {});
    // Each line of text centred on the page.
    void PrintCentred(const QString& text);
    // Ends the page and the job, which goes to the printer. False when the
    // job failed on the way (it was then cancelled).
    bool EndJob();
    // Cancels the job: nothing of it is printed.
    void AbortJob();
    bool Failed() const { return m_failed; }

    // A whole printout: copies jobs, each filled by printCopy (copy counts
    // from 1) and ended, with the hourglass meanwhile. printCopy returns false
    // when it cannot make its copy (a song no longer found): that counts as a
    // failure of the printer. The first failure cancels its job, shows
    // "Printer error!" once, with the normal pointer back, and ends the
    // printout; copies ended before stay printed. Returns the number of copies
    // ended; fewer than 1 copy prints nothing.
    static int PrintCopies(int copies,
                           const std::function<bool(LinePrinter& printer, int copy)>& printCopy);
    // The same, each job named jobName.
    static int PrintCopies(int copies, const QString& jobName,
                           const std::function<bool(LinePrinter& printer, int copy)>& printCopy);
    // The message every printout gives when the printer fails.
    static void ReportPrinterError();

private:
    enum class Placing { Left, Centred };
    void PrintLines(const QString& text, Placing placing);
    void PrintLine(const QString& line, Placing placing);
    bool Check(bool ok);

    Printer& m_printer;
    bool m_open = false;
    bool m_failed = false;
    qreal m_y = 0;
};
