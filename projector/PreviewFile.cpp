#include "projector/PreviewFile.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "projector/ColorNumber.h"
#include "projector/ImageSurface.h"
#include "projector/MiniViewSketch.h"
#include "projector/PictureCache.h"
#include "projector/PreviewBox.h"
#include "projector/SongInfoDrawing.h"
#include "projector/clsProjector.h"
#include "settings/ProjectorPicture.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

enum class SetupRead { Read, Unusable, Corrupt };

// Reads one setup file over look, as loading it would, but into the copy
// only. A damaged file (or one far too large to be a setup file) is reported
// as loading reports it; its look keeps what was read before the damage.
SetupRead ReadSetupOver(const QString& path, const ProjectorSetupFile::Context& context,
                        ProjectorLook* look, bool* noPicture) {
    const QFileInfo info(path);
    if (!info.isFile())
        return SetupRead::Unusable;
    ProjectorSetupFile::Result read;
    SettingsFileReader reader;
    if (info.size() <= PreviewFile::MaxSetupFileBytes) {
        if (!reader.Open(path))
            return SetupRead::Unusable;
        read =
            ProjectorSetupFile::Read(reader, ProjectorSetupFile::VariantOf(path), *look, context);
    }
    if (read.status == ProjectorSetupFile::Result::WrongHeader)
        return SetupRead::Unusable;
    *look = read.look;
    if (read.status == ProjectorSetupFile::Result::Corrupt) {
        Services::prompter().MsgBox(
            QStringLiteral("Projector setup file: %1 is corrupt or invalid.")
                .arg(QDir::toNativeSeparators(path)),
            vbExclamation, QStringLiteral("Corrupt setup file!"));
        return SetupRead::Corrupt;
    }
    *noPicture = read.noPicture;
    return SetupRead::Read;
}

} // namespace

PreviewFile::PreviewFile(clsOptions& options, clsProjector& projector)
    : m_options(options), m_projector(projector) {}

QString PreviewFile::SampleTitle() {
    return QStringLiteral("Jesus Loves Me");
}

QString PreviewFile::SampleText() {
    return QStringLiteral("Jesus loves me this I know\r\nFor the Bible tells me so\r\n"
                          "Little ones to Him belong\r\nThey are weak, but He is strong");
}

QString PreviewFile::SampleAuthor() {
    return QStringLiteral("Anna B. Warner and William B. Bradbury");
}

QString PreviewFile::SampleCopyright(const QString& ccliNumber) {
    return QStringLiteral("Public domain") + QStringLiteral("  CCLI# ") + ccliNumber;
}

bool PreviewFile::IsSetupFile(const QString& path) {
    return path.endsWith(QLatin1String(".prj"), Qt::CaseSensitive);
}

QString PreviewFile::SizeText(const QSize& size) {
    return QStringLiteral("%1x%2 Pixels").arg(size.width()).arg(size.height());
}

QRect PreviewFile::FittedOnScreen(const QSize& picture) {
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return QRect();
    double width = Screen.width();
    double height = Screen.height();
    // Compared in single precision, so an exact 4:3 picture takes the second
    // road and comes out the same either way.
    if (float(w) / float(h) > float(Screen.width()) / float(Screen.height()))
        height = double(Screen.width()) * h / w;
    else
        width = double(Screen.height()) * w / h;
    const int iw = std::max(1, int(std::nearbyint(width)));
    const int ih = std::max(1, int(std::nearbyint(height)));
    // Whole pixels, halves to the even neighbour.
    const int left = int(std::nearbyint(Screen.left() + (Screen.width() - iw) / 2.0));
    const int top = int(std::nearbyint(Screen.top() + (Screen.height() - ih) / 2.0));
    return QRect(left, top, iw, ih);
}

bool PreviewFile::SampleLook(const QString& path, ProjectorLook* look, QImage* picture) {
    *look = m_options.Look;
    *picture = QImage();
    ProjectorSetupFile::Context context;
    context.automaticFontSize = [this] {
        return qint32(m_options.AdjustFontSizeForProjectorRes());
    };
    context.fontUsable = [](const QString& font) {
        return ProjectorPicture::FontIsInstalled(font);
    };

    // The default profile first: a user file leaves out the lines that the
    // projector alone needs, and those come from it. Its picture line is
    // always replaced by the file's, so its picture is never read.
    bool noPicture = false;
    ReadSetupOver(ProjectorSetupFile::DefaultProfilePath(), context, look, &noPicture);
    if (ReadSetupOver(path, context, look, &noPicture) != SetupRead::Read)
        return false;
    if (noPicture)
        return true;
    *picture = PictureCache::Shared().Render(look->ProjectorBackgroundImageFileName, SampleSize);
    if (picture->isNull()) {
        clsOptions::ReportBackgroundRefused(Services::prompter(),
                                            look->ProjectorBackgroundImageFileName);
        return false;
    }
    return true;
}

QImage PreviewFile::SetupSample(const QString& path) {
    PreviewBox box(PreviewBox::Role::FilePreview, SampleSize.width(), SampleSize.height());
    ProjectorLook look;
    QImage picture;
    if (!SampleLook(path, &look, &picture)) {
        box.SetBackColor(ColorFromNumber(look.DefaultBackColor));
        box.Cls();
        return box.Image();
    }
    m_projector.DrawSetupSample(box, SampleText(), look, picture);
    if (look.UseFrame)
        MiniViewSketch::DrawFrame(box, look.FrameColor, 3);
    ImageSurface surface(box.Image());
    PreviewFontSizing sizing;
    sizing.SampleBoxFontSize = box.FontSize();
    DrawSongInfo(surface, SongInfoLook::FromLook(look),
                 {SampleTitle(), SampleAuthor(), SampleCopyright(m_options.Misc.CCLINumber)},
                 sizing);
    return box.Image();
}

PreviewFile::Result PreviewFile::Preview(const QString& path) {
    Result result;
    QImage picture;
    QSize size;
    if (IsSetupFile(path)) {
        // A setup file that cannot be used is no failure of the preview: it
        // shows the empty sample screen.
        picture = SetupSample(path);
        size = picture.size();
    } else {
        const std::optional<QSize> measured = PictureCache::Shared().Measure(path);
        if (!measured || measured->isEmpty())
            return result;
        size = *measured;
    }
    const QRect rect = FittedOnScreen(size);
    if (picture.isNull())
        picture = PictureCache::Shared().Render(path, rect.size());
    else
        picture = picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull())
        return result;
    result.Shown = true;
    result.SizeText = SizeText(size);
    result.Picture = picture;
    result.PictureRect = rect;
    return result;
}
