#include "platform/Printer.h"

#include "platform/AtomicFile.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSpinBox>

#include <sys/stat.h>
#include <utility>

Printer::Printer() : Font(QStringLiteral("Arial"), 12) {}

Printer::~Printer() {
    if (m_painter && m_painter->isActive())
        AbortDocument();
}

void Printer::Choose(const QString& printerName, const QString& pdfFile) {
    m_printerName = printerName;
    m_pdfFile = pdfFile;
    m_lastPdfFile = pdfFile;
}

void Printer::PrepareDialog(QPrinter& dialogPrinter) const {
    if (!m_lastPdfFile.isEmpty()) {
        dialogPrinter.setOutputFormat(QPrinter::PdfFormat);
        dialogPrinter.setOutputFileName(m_lastPdfFile);
    } else if (!m_printerName.isEmpty() && !QPrinterInfo::printerInfo(m_printerName).isNull()) {
        // One removed since is left to the dialog's default.
        dialogPrinter.setPrinterName(m_printerName);
    }
}

namespace {
// Qt's dialog tries the PDF file it is given by opening it when OK is
// pressed, before it closes: a FIFO of that name would hold that open, and
// the program, until something read it. Where no regular file can be (a
// FIFO, a device, a folder), the dialog says so through the prompter first
// and stays open.
class PdfFileCheckingDialog : public QPrintDialog {
public:
    PdfFileCheckingDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        // OK goes to the dialog's own check of its fields; the look comes
        // before it.
        for (QDialogButtonBox* buttons : findChildren<QDialogButtonBox*>())
            if (QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
                QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] {
                    if (FileCanTakeThePrintout())
                        QMetaObject::invokeMethod(this, "_q_checkFields");
                });
    }

    void accept() override {
        if (FileCanTakeThePrintout())
            QPrintDialog::accept();
    }

private:
    bool FileCanTakeThePrintout() {
        const auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
        struct stat info {};
        if (!name || !name->isEnabled() || name->text().isEmpty() ||
            ::stat(QFile::encodeName(name->text()).constData(), &info) != 0 ||
            S_ISREG(info.st_mode))
            return true;
        Services::prompter().MsgBox(
            QStringLiteral("%1 is not a file a printout can be saved as. Choose another file "
                           "name.")
                .arg(QDir::toNativeSeparators(name->text())),
            vbExclamation, QStringLiteral("Print to file"));
        return false;
    }
};
} // namespace

std::unique_ptr<QPrintDialog> Printer::MakeDialog(QPrinter& dialogPrinter, QWidget* parent) const {
    PrepareDialog(dialogPrinter);
    std::unique_ptr<QPrintDialog> dialog =
        std::make_unique<PdfFileCheckingDialog>(&dialogPrinter, parent);
    // Qt's dialog puts its printer on the first printer it lists while it
    // is built, before its "Print to File (PDF)" entry exists: the last PDF
    // file would show greyed under the default printer, and Enter would
    // print on paper. Asked again now, the dialog takes the entry as it
    // shows.
    if (!m_lastPdfFile.isEmpty()) {
        dialogPrinter.setOutputFormat(QPrinter::PdfFormat);
        dialogPrinter.setOutputFileName(m_lastPdfFile);
    }
    // Qt labels the number of copies "Copies:" without an access key; no
    // other control of the dialog takes C.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (qobject_cast<QSpinBox*>(label->buddy()) &&
            label->buddy()->objectName() == QLatin1String("copies") &&
            !label->text().contains(QLatin1Char('&')))
            label->setText(QLatin1Char('&') + label->text());
    return dialog;
}

std::unique_ptr<QPrinter> Printer::PdfDevice(const QString& file, const QString& name) {
    // The file is written as every file the program writes: whole or not at
    // all, and only where a regular file can take its place. The document
    // is drawn into the save's own new file, which takes the name once the
    // document ended whole; a FIFO, a device or a folder of that name is
    // said and never opened (a FIFO's open would wait for a reader).
    m_pdfSave = std::make_unique<AtomicFile>(file);
    if (!m_pdfSave->open(QIODevice::WriteOnly)) {
        ReportPdfFailure(file, m_pdfSave->errorString());
        m_pdfSave.reset();
        return nullptr;
    }
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(m_pdfSave->TemporaryPath());
    device->setDocName(name);
    device->setCopyCount(1);
    return device;
}

void Printer::ReportPdfFailure(const QString& file, const QString& why) {
    m_declined = true;
    Services::prompter().MsgBox(
        QStringLiteral("The printout could not be saved as the PDF file %1 (%2). Choose another "
                       "file in the print dialog and print again.")
            .arg(QDir::toNativeSeparators(file), why),
        vbExclamation, QStringLiteral("Print to file"));
}

std::unique_ptr<QPrinter> Printer::OfferPdfFile(const QString& name) {
    m_declined = true;
    if (Services::prompter().MsgBox(QStringLiteral("No printer is set up on this system.\r\n"
                                                   "Save the printout as a PDF file instead?"),
                                    vbYesNo + vbQuestion, QStringLiteral("No printer!")) != vbYes)
        return nullptr;
    QString proposed = name;
    proposed.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    const QString file = Services::prompter().GetSaveFileName(
        nullptr, QStringLiteral("Save printout as PDF file"),
        QDir::home().filePath(proposed + QStringLiteral(".pdf")),
        QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty())
        return nullptr;
    m_declined = false;
    return PdfDevice(file, name);
}

std::unique_ptr<QPrinter> Printer::MakeDevice(const QString& name) {
    if (!m_pdfFile.isEmpty()) {
        // A file takes one document: a second would write over it.
        const QString file = std::exchange(m_pdfFile, QString());
        return PdfDevice(file, name);
    }
    // Looked up at every document, so the printouts follow the system's
    // default printer as it changes; a chosen printer since removed gives
    // way to it too.
    QPrinterInfo info;
    if (!m_printerName.isEmpty())
        info = QPrinterInfo::printerInfo(m_printerName);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().constFirst();
    if (info.isNull())
        return OfferPdfFile(name);
    auto device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    device->setDocName(name);
    // Every copy of a printout is a job of its own.
    device->setCopyCount(1);
    return device;
}

bool Printer::BeginDocument(const QString& name) {
    if (m_painter && m_painter->isActive())
        AbortDocument();
    m_declined = false;
    m_pdfSave.reset();
    m_device = MakeDevice(name);
    if (!m_device)
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device.get()) || Failing()) {
        AbortDocument();
        return false;
    }
    m_painter->setPen(Qt::black);
    return true;
}

bool Printer::Failing() const {
    return !m_device || m_device->printerState() == QPrinter::Error ||
           m_device->printerState() == QPrinter::Aborted;
}

QSizeF Printer::PageSize() const {
    if (!m_device)
        return {};
    return QSizeF(m_device->width(), m_device->height());
}

QFontMetricsF Printer::Metrics(const QFont& font) const {
    return m_device ? QFontMetricsF(font, m_device.get()) : QFontMetricsF(font);
}

bool Printer::DrawText(const QPointF& topLeft, const QString& text, const QFont& font) {
    if (!m_painter || !m_painter->isActive())
        return false;
    m_painter->setFont(font);
    const QFontMetricsF metrics(font, m_device.get());
    m_painter->drawText(topLeft + QPointF(0, metrics.ascent()), text);
    return !Failing();
}

bool Printer::NewPage() {
    return m_device && m_painter && m_painter->isActive() && m_device->newPage() && !Failing();
}

bool Printer::EndDocument() {
    if (!m_painter || !m_painter->isActive())
        return false;
    bool ended = m_painter->end() && !Failing();
    m_painter.reset();
    m_device.reset();
    if (const std::unique_ptr<AtomicFile> save = std::move(m_pdfSave)) {
        if (!ended)
            save->cancelWriting();
        else if (!save->commit()) {
            ReportPdfFailure(save->TargetPath(), save->errorString());
            ended = false;
        }
    }
    return ended;
}

void Printer::AbortDocument() {
    if (m_device)
        m_device->abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_device.reset();
    // Nothing of the document takes the file's name.
    m_pdfSave.reset();
}
