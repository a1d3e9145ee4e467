#pragma once

#include "platform/Printer.h"

#include <QStringList>

// The real printer's drawing, into PDF files: one file a document, named by
// its number ("1.pdf", "2.pdf", ...) in a folder of the test. It is the
// program's printer while it exists.
class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(const QString& folder);
    ~PdfPrinter() override;
    // The files of the documents begun, in order.
    QStringList files;

protected:
    std::unique_ptr<QPrinter> MakeDevice(const QString& name) override;

private:
    QString m_folder;
};
