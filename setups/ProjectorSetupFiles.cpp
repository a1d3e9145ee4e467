#include "setups/ProjectorSetupFiles.h"

#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/StartCommandLine.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "projector/clsProjector.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/SettingsFile.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorSetups.h"
#include "setups/ProjectorSetupsView.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

bool SetupFileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The hourglass while a file is read.
class SetupFileBusyPointer {
public:
    SetupFileBusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SetupFileBusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    SetupFileBusyPointer(const SetupFileBusyPointer&) = delete;
    SetupFileBusyPointer& operator=(const SetupFileBusyPointer&) = delete;
};

void AskSetupFileName(QWidget* owner, bool open) {
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(StartCommandLine() == QLatin1String("Debug") ? 0 : 1,
                   open ? QStringLiteral("Select projector setup file to open")
                        : QStringLiteral("Enter filename for projector setup file and click "
                                         "'Save'"),
                   QStringLiteral("prj"),
                   QStringLiteral("Canticorama projector setup files (*.prj)|*.prj|"),
                   ProgramFolder::File(QStringLiteral("data/")), QString(), owner,
                   open ? QStringLiteral("Open") : QStringLiteral("Save"));
}

} // namespace

ProjectorSetupFiles::ProjectorSetupFiles(ProjectorSetups& setups, clsOptions& options,
                                         clsProjector& engine, ProjectorSetupsView& view)
    : m_setups(setups), m_options(options), m_engine(engine), m_view(view) {}

void ProjectorSetupFiles::Open() {
    if (m_options.ProjectorChanged &&
        !m_setups.AskYesNo(QStringLiteral("Are you sure? Discard changes and load new setup?"),
                           QStringLiteral("Discard changes?")))
        return;
    AskSetupFileName(m_view.DialogOwner(), true);
    if (DialogFileName.isEmpty())
        return;
    const QString path = DialogFileName;
    m_setups.CurrentSetupFile = path;
    m_setups.CaptionSetupName = path;
    m_view.TakeFocus();

    // The file is read whole into a copy first: a bad one changes nothing.
    SettingsFileReader reader;
    ProjectorSetupFile::Result read;
    if (!reader.Open(path))
        return;
    {
        const SetupFileBusyPointer busy;
        ProjectorSetupFile::Context context;
        context.automaticFontSize = [this] {
            return qint32(m_options.AdjustFontSizeForProjectorRes());
        };
        context.fontUsable = [this](const QString& font) {
            return m_engine.TestFontValidity(font);
        };
        context.tailTitleFrameColor = 13619151;
        read =
            ProjectorSetupFile::Read(reader, ProjectorSetupFile::Variant::User,
                                     m_setups.BuildLook(ProjectorSetups::WorkingValues), context);
    }
    if (read.status != ProjectorSetupFile::Result::Read) {
        m_setups.Warn(QStringLiteral("File %1 is not a valid Canticorama projector setup file.")
                          .arg(FileNameOfPath(path)),
                      QStringLiteral("Invalid setup file!"));
        return;
    }
    const SetupFileBusyPointer busy;
    // The picture: a missing one keeps the window's picture, said so.
    const QString picture = read.look.ProjectorBackgroundImageFileName;
    m_setups.Record.EditBackgroundImageFileName = picture;
    if (!read.noPicture && !SetupFileExists(picture)) {
        const clsOptions::BackgroundMessage message = clsOptions::BackgroundNotAFile(picture);
        m_setups.Warn(message.text, message.title);
    } else {
        m_setups.Record.EditBackground = picture;
        m_setups.Record.Label3 = FileNameOfPath(picture);
    }
    if (read.fontRefused)
        m_setups.Warn(QStringLiteral("Font: %1 not found.").arg(read.readFont),
                      QStringLiteral("Invalid font name!"));
    m_setups.TakeFileLook(read.look, read.noPicture);

    m_setups.ApplyLookToProjectorWindow();
    m_setups.ApplySettingsToOptions();
    m_setups.RefreshProjector(ProjectorSetups::WorkingValues);
    m_setups.PrepareMiniView();
    m_options.ProjectorChanged = false;
    m_setups.ProjectorChanged = false;
    m_setups.SetCaption();
    m_setups.Show();
}

bool ProjectorSetupFiles::Write() {
    ProjectorLook look = m_setups.BuildLook(ProjectorSetups::WorkingValues);
    look.ProjectorBackgroundImageFileName = m_setups.Record.EditBackground;
    const QString gradient =
        m_setups.Record.FirstTickedWord(SetupGroup::Gradient, {0, 1, 2, 3, 4, 5});
    look.ProjectorGradientType = gradient.isEmpty() ? QStringLiteral("None") : gradient;
    TextFileWriter writer;
    ProjectorSetupFile::Write(writer, ProjectorSetupFile::Variant::User, look,
                              m_options.AdjustFontSizeForProjectorRes(),
                              ProjectorSetupFile::SizeLine::AlwaysNumber);
    // A file that cannot be written is reported there; the old one stays whole.
    return SettingsFile::SaveReported(writer, m_setups.CurrentSetupFile);
}

void ProjectorSetupFiles::Save() {
    if (m_setups.CurrentSetupFile.isEmpty()) {
        SaveAs();
        return;
    }
    if (SetupFileExists(m_setups.CurrentSetupFile) &&
        !m_setups.AskYesNo(QStringLiteral("Setup file %1 already exists. Overwrite it?")
                               .arg(FileNameOfPath(m_setups.CurrentSetupFile)),
                           QStringLiteral("File exists, overwrite?")))
        return;
    if (!Write())
        return;
    m_options.ProjectorChanged = false;
    m_setups.ProjectorChanged = false;
    m_setups.SetCaption();
    m_setups.CaptionSetupName = m_setups.CurrentSetupFile;
    m_setups.SetCaption();
}

void ProjectorSetupFiles::SaveAs() {
    if (!m_setups.ValidateSpecialSettings())
        return;
    AskSetupFileName(m_view.DialogOwner(), false);
    if (DialogFileName.isEmpty())
        return;
    m_setups.CurrentSetupFile = DialogFileName;
    m_setups.ProjectorChanged = false;
    m_setups.CaptionSetupName = DialogFileName;
    if (SetupFileExists(m_setups.CurrentSetupFile) &&
        !m_setups.AskYesNo(QStringLiteral("Setup file %1 already exists. Overwrite it?")
                               .arg(FileNameOfPath(m_setups.CurrentSetupFile)),
                           QStringLiteral("File exists, overwrite?")))
        return;
    if (!Write()) {
        // The look stays changed.
        m_setups.ProjectorChanged = m_options.ProjectorChanged;
        return;
    }
    m_options.ProjectorChanged = false;
    m_setups.ProjectorChanged = false;
    m_setups.SetCaption();
}
