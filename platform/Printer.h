#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <memory>

class AtomicFile;
class QPainter;
class QPrintDialog;
class QPrinter;
class QWidget;

// The program's printer: the printer last chosen in the print dialog, else
// the system's default printer at the time a document begins, one document
// (one print job) at a time, drawn on from the top left of the printable
// area. A PDF file chosen in the print dialog takes the next document, saved
// whole or not at all. Where
// no printer is set up at all the user is offered a PDF file. It keeps its
// font between printouts, as every printout expects: a printout sets what it
// needs and puts back what it remembered, and the next finds it so. Tests put
// a recorder or a PDF writer in its place.
class Printer {
public:
    Printer();
    virtual ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The font the printouts print in, "Arial" 12 point until one changes it.
    QFont Font;

    // Starts a document named name (the job's name in the printer queue);
    // false when there is no printer or it cannot start.
    virtual bool BeginDocument(const QString& name);
    // What the print dialog chose: a printer by name (empty: the system's
    // default), or a PDF file, which takes the next document only.
    void Choose(const QString& printerName, const QString& pdfFile);
    // Sets the print dialog's own printer to start on what the dialog chose
    // last in this run: that printer, or a PDF file of that name (the file
    // having taken its document meanwhile or not), so a user printing
    // several things in a row need not pick them again each time.
    void PrepareDialog(QPrinter& dialogPrinter) const;
    // The print dialog on its own printer, prepared so, starting on that
    // choice when it shows (a PDF file's entry included), its number of
    // copies reached with Alt+C (once Alt+O has shown its options).
    std::unique_ptr<QPrintDialog> MakeDialog(QPrinter& dialogPrinter, QWidget* parent) const;
    // The last document could not begin or end, and the user knows why
    // already: no printer is set up and the user declined the PDF file
    // offered instead, or the PDF file could not be written (said so).
    bool Declined() const { return m_declined; }
    // The printable area of a page, in the units the drawing uses.
    virtual QSizeF PageSize() const;
    // How a font measures on this printer.
    virtual QFontMetricsF Metrics(const QFont& font) const;
    // One line of text whose top left corner stands at topLeft, in black.
    virtual bool DrawText(const QPointF& topLeft, const QString& text, const QFont& font);
    virtual bool NewPage();
    // Ends the document, which sends it to the printer as one job.
    virtual bool EndDocument();
    // Cancels the document: nothing of it is printed.
    virtual void AbortDocument();

protected:
    // The device a document goes to; nullptr when there is none. The default
    // is the chosen printer or file, else the system's default printer, one
    // copy a job, full resolution.
    virtual std::unique_ptr<QPrinter> MakeDevice(const QString& name);

private:
    // No printer set up: a PDF file, if the user will take one.
    std::unique_ptr<QPrinter> OfferPdfFile(const QString& name);
    // A PDF file's device, drawing into the file's save; nullptr, said, when
    // the file cannot be saved there.
    std::unique_ptr<QPrinter> PdfDevice(const QString& file, const QString& name);
    void ReportPdfFailure(const QString& file, const QString& why);
    std::unique_ptr<AtomicFile> m_pdfSave;
    QString m_printerName;
    QString m_pdfFile;
    // The last PDF file chosen, kept after it took its document.
    QString m_lastPdfFile;
    bool m_declined = false;
    bool Failing() const;
    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<QPainter> m_painter;
};
