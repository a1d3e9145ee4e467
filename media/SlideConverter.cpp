#include "media/SlideConverter.h"

#include "platform/ProgramEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// Hidden slides are slides all the same: the deck's slide count counts them
// and the operator may want one on the projector; LibreOffice 7.4 leaves
// them out unless told.
const QString PdfFilter = QStringLiteral(
    "pdf:impress_pdf_Export:{\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}}");

int timeoutMs = 120000;
} // namespace

int SlideConverter::TimeoutMs() {
    return timeoutMs;
}

void SlideConverter::SetTimeoutMs(int ms) {
    timeoutMs = ms;
}

SlideConverter::SlideConverter(Launcher& launcher)
    : m_launcher(launcher), m_dir(std::make_unique<QTemporaryDir>()) {}

SlideConverter::~SlideConverter() = default;

QStringList SlideConverter::Arguments(const QString& deckPath) const {
    const QString profile = m_dir->filePath(QStringLiteral("profile"));
    const QString out = m_dir->filePath(QStringLiteral("pdf"));
    // The deck by its absolute path: a name that begins with "-" can then
    // never be taken for an option.
    return {QStringLiteral("-env:UserInstallation=") +
                QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded),
            QStringLiteral("--headless"),
            QStringLiteral("--norestore"),
            QStringLiteral("--convert-to"),
            PdfFilter,
            QStringLiteral("--outdir"),
            out,
            QFileInfo(deckPath).absoluteFilePath()};
}

SlideConverter::Outcome SlideConverter::Convert(const QString& deckPath,
                                                const Launcher::RunWatch& watch) {
    m_pdf.clear();
    m_errors.clear();
    if (!m_dir->isValid())
        return Outcome::NotStarted;
    const QDir out(m_dir->filePath(QStringLiteral("pdf")));
    // A PDF left by an earlier run must not pass for this one's.
    if (out.exists())
        QDir(out).removeRecursively();
    // LibreOffice's own temporary files go into the folder too, and with it.
    const QString scratch = m_dir->filePath(QStringLiteral("tmp"));
    QDir().mkpath(scratch);
    Launcher::RunWatch run = watch;
    run.environment << QStringLiteral("TMPDIR=") + scratch;
    const Launcher::RunResult result =
        m_launcher.RunAndWait(Program(), Arguments(deckPath), TimeoutMs(), m_dir->path(), run);
    m_errors = result.ErrorOutput;
    if (!result.Started)
        return Outcome::NotStarted;
    if (result.Stopped || (!result.Finished && ProgramEnd::Requested()))
        return Outcome::Stopped;
    if (!result.Finished)
        return Outcome::TimedOut;
    const QFileInfoList pdfs =
        out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    if (pdfs.isEmpty())
        return Outcome::NoPdf;
    m_pdf = pdfs.first().absoluteFilePath();
    return Outcome::Converted;
}
