#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// The program's printer: the system's default printer at the time a document
// begins, one document (one print job) at a time, drawn on from the top left
// of the printable area. It keeps its font between printouts, as every
// printout expects: a printout sets what it needs and puts back what it
// remembered, and the next finds it so. Tests put a recorder or a PDF writer
// in its place; users get no print to file.
class Printer {
public:
    Printer();
    virtual ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The font the printouts print in, "Arial" 12 point until one changes it.
    QFont Font;

    // Starts a document; false when there is no printer or it cannot start.
    virtual bool BeginDocument(const QString& name);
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
    // is the system's default printer, one copy a job, full resolution.
    virtual std::unique_ptr<QPrinter> MakeDevice(const QString& name);

private:
    bool Failing() const;
    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<QPainter> m_painter;
};
