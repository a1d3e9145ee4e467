#include "tests/support/PdfPrinter.h"

#include "platform/Services.h"

#include <QDir>
#include <QPrinter>

PdfPrinter::PdfPrinter(const QString& folder) : m_folder(folder) {
    Services::SetPrinter(this);
}

PdfPrinter::~PdfPrinter() {
    Services::SetPrinter(nullptr);
}

std::unique_ptr<QPrinter> PdfPrinter::MakeDevice(const QString& name) {
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setDocName(name);
    files.append(QDir(m_folder).filePath(QStringLiteral("%1.pdf").arg(files.size() + 1)));
    device->setOutputFileName(files.constLast());
    return device;
}
