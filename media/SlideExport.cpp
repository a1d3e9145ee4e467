#include "media/SlideExport.h"

#include "core/PathsAndLines.h"
#include "core/frmProgress.h"
#include "media/SlideConverter.h"
#include "media/SlideGrid.h"
#include "media/SlidePointers.h"
#include "platform/AtomicFile.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/LongLines.h"
#include "platform/OwnFiles.h"
#include "platform/Pacer.h"
#include "platform/PdfPages.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPointer>

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The progress window is the one shared window; what the export keeps of it
// across its waits and boxes is a guarded pointer, so a window that went
// meanwhile (its status timer closed it) is passed over.
using Progress = QPointer<frmProgress>;

// What every way out of the export does: the progress window and the
// hourglasses go.
void EndExport(const Progress& progress) {
    SlidePointers::AllNormal();
    if (progress) {
        progress->hide();
        progress->Unload();
    }
}

// The last line LibreOffice wrote on its error output that says something.
QString LastWords(const QString& errors) {
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (!line->trimmed().isEmpty())
            return OneLine(line->trimmed(), 200);
    return {};
}

// Why the deck could not be turned into slides, in the operator's words:
// what LibreOffice could not do, and its reason where it is known.
QString FailureReason(SlideConverter::Outcome outcome, const QString& deck,
                      const SlideConverter& converter) {
    const QString name = QLatin1Char('"') + OneLine(FileNameOfPath(deck), 80) + QLatin1Char('"');
    switch (outcome) {
    case SlideConverter::Outcome::NotStarted:
        return QStringLiteral("LibreOffice (soffice), which turns slideshows into slides, could "
                              "not be started. Is it installed?");
    case SlideConverter::Outcome::TimedOut:
        return QStringLiteral("LibreOffice did not finish opening ") + name +
               QStringLiteral(" within %1 seconds and was stopped.")
                   .arg((SlideConverter::TimeoutMs() + 999) / 1000);
    case SlideConverter::Outcome::NoPdf:
        break;
    case SlideConverter::Outcome::Converted:
        return QStringLiteral("The slides LibreOffice made of ") + name +
               QStringLiteral(" could not be read.");
    case SlideConverter::Outcome::Stopped:
        return {};
    }
    QString reason;
    const QString said = LastWords(converter.ErrorOutput());
    if (!QFileInfo(deck).isReadable())
        reason = QStringLiteral(": the file cannot be read.");
    else if (converter.ErrorOutput().contains(QLatin1String("password"), Qt::CaseInsensitive))
        reason = QStringLiteral(": it is protected by a password.");
    else if (!said.isEmpty())
        reason = QStringLiteral(". LibreOffice said: ") + said;
    else
        reason = QStringLiteral(": it may be damaged, or of a kind LibreOffice does not read.");
    return QStringLiteral("LibreOffice could not open ") + name + reason;
}

int StartupFailure(const Progress& progress, const QString& reason) {
    if (progress && progress->isVisible())
        progress->hide();
    SlidePointers::AllNormal();
    Services::prompter().MsgBox(QStringLiteral("An error occurred running Powerpoint.") + CRLF +
                                    QStringLiteral("Canticorama was unable to import your "
                                                   "slideshow. ") +
                                    reason,
                                vbExclamation, QStringLiteral("Powerpoint error!"));
    if (progress)
        progress->Unload();
    return -1;
}
// The program is ending: the import stops as an aborted one does, with
// nothing said and nothing shown of it.
int AbandonedExport(const Progress& progress) {
    EndExport(progress);
    return -1;
}
} // namespace

QSize SlideExport::ExportSize(int resolutionCode) {
    switch (resolutionCode) {
    case 1:
        return {640, 480};
    case 2:
        return {800, 600};
    case 3:
        return {1024, 768};
    case 4:
        return {1280, 960};
    case 5:
        return {1600, 1200};
    default:
        return {};
    }
}

QString SlideExport::TempFolder() {
    const QString folder = ProgramFolder::File(QStringLiteral("temp"));
    QDir().mkpath(folder);
    return folder;
}

QString SlideExport::SlideFile(int number) {
    return TempFolder() + QStringLiteral("/slide ") + QString::number(number) +
           QStringLiteral(".jpg");
}

bool SlideExport::SaveSlidePicture(const QImage& picture, const QString& path) {
    // A picture made where nothing stood is this run's, which the slide
    // window's Done may remove again; a file already of the name (an
    // earlier run's picture) is replaced but stays.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        OwnFiles::MakeNew(path);
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpg");
    writer.setQuality(90);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int SlideExport::PPTSlideshow2jpegs(const QString& path, int resolutionCode) {
    // The import leaves the projector alone: Clear all blanks it meanwhile,
    // and the import goes on.
    const HeldInput::ProjectorFree clearAtHand;
    const Progress progress = frmProgress::Load(SlidePointers::ProgressOwner());
    // Cancel ends LibreOffice (with everything it started) or the drawing
    // of the slides, and the import with it.
    progress->SetCanceled(false);
    progress->SetCancelVisible(true);
    SlidePointers::WorkHourglass();
    const QSize size = ExportSize(resolutionCode);
    // LibreOffice may take half a minute over a deck: the window says from
    // the start what is being opened, its bar moving while nothing else can.
    const QString deckName =
        QFontMetrics(progress->InfoFont())
            .elidedText(FileNameOfPath(path), Qt::ElideMiddle, progress->width() * 3 / 4);
    progress->InitProgressBar(0, 0);
    progress->ShowInfo(QStringLiteral("Opening ") + deckName +
                       QStringLiteral(" in LibreOffice..."));
    progress->show();
    progress->repaint();

    // Keys and clicks wait with the program: the operator cannot start a
    // second import during the pause or the conversion.
    Services::pacer().Sleep(WaitBeforeMs);
    // The program began to end in the pause: LibreOffice is not started.
    if (ProgramEnd::Requested())
        return AbandonedExport(progress);
    SlideConverter converter(Services::launcher());
    Launcher::RunWatch watch;
    // The progress window takes its own clicks (its Cancel) meanwhile; one
    // gone meanwhile is passed over.
    watch.turn = [progress] {
        if (progress)
            Services::pacer().DoEventsFor(progress);
        else
            Services::pacer().DoEvents();
    };
    watch.stop = [progress] { return progress && progress->Canceled(); };
    const SlideConverter::Outcome outcome = converter.Convert(path, watch);
    // Ended for the program's end or by Cancel, it failed at nothing worth a
    // word.
    if (outcome == SlideConverter::Outcome::Stopped)
        return AbandonedExport(progress);
    if (outcome != SlideConverter::Outcome::Converted) {
        if (ProgramEnd::Requested())
            return AbandonedExport(progress);
        return StartupFailure(progress, FailureReason(outcome, path, converter));
    }
    const std::unique_ptr<PdfPages> deck = PdfPages::Open(converter.PdfPath());
    if (!deck)
        return StartupFailure(progress, FailureReason(outcome, path, converter));
    const int count = deck->Count();
    if (progress) {
        progress->InitProgressBar(0, qMin(count, SlideGrid::MaxSlides));
        progress->ShowInfo(QStringLiteral("Converting slides to jpegs..."));
        progress->repaint();
    }

    int written = 0;
    for (int k = 1; k <= count; ++k) {
        // The slide window takes the first slides only: the rest are not
        // drawn, and one more than it takes says that some were left.
        if (written == SlideGrid::MaxSlides) {
            EndExport(progress);
            return written + 1;
        }
        const QImage picture = deck->Render(k - 1, size);
        if (!picture.isNull() && SaveSlidePicture(picture, SlideFile(written + 1))) {
            ++written;
        } else {
            const int answer = Services::prompter().MsgBox(
                QStringLiteral("An error occurred importing slide# ") + QString::number(k) +
                    QStringLiteral(". This slide could not be imported. Click OK to continue, "
                                   "or Cancel to abort"),
                vbOKCancel, QStringLiteral("Slide import error!"));
            if (answer == vbCancel) {
                EndExport(progress);
                return -1;
            }
        }
        // The program began to end: what is written stays, nothing is said.
        if (ProgramEnd::Requested())
            return AbandonedExport(progress);
        if (!progress)
            continue;
        progress->Update(qMin(written, SlideGrid::MaxSlides));
        // Cancel in the progress window ends the import.
        if (progress && progress->Canceled())
            return AbandonedExport(progress);
    }
    EndExport(progress);
    return written;
}
