#include "setups/ProjectorSetups.h"

#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/PresentationLink.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "core/StartCommandLine.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "projector/ColorNumber.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorWindowInput.h"
#include "projector/TextEffect.h"
#include "projector/clsDeskTop.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/SettingsFile.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorSetupFiles.h"
#include "setups/ProjectorSetupsView.h"
#include "setups/SetupValidation.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cmath>

using Swatch = ProjectorLookRecord::Swatch;
using FontRow = ProjectorLookRecord::FontRow;

namespace {

QString CurrentProfilePath() {
    return ProgramFolder::File(QStringLiteral("Curproj.dat"));
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The hourglass while a step runs.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Sets a flag for a scope and clears it after.
class Raised {
public:
    explicit Raised(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Raised() { m_flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& m_flag;
};

} // namespace

ProjectorSetups::ProjectorSetups(clsOptions& options, clsProjector& engine,
                                 ProjectorSetupsView& view, PresentationLink& slides,
                                 const SongProjectorSetup& song, SetupsLiveControls& controls)
    : m_options(options), m_engine(engine), m_view(view), m_slides(slides), m_song(song),
      m_controls(controls), m_exitLink(*this),
      m_files(std::make_unique<ProjectorSetupFiles>(*this, options, engine, view)) {}

ProjectorSetups::~ProjectorSetups() = default;

QString ProjectorSetups::ModeWord(SetupsMode mode) {
    return mode == SetupsMode::DefaultSetup ? QStringLiteral("Default setup")
                                            : QStringLiteral("Setup files");
}

QString ProjectorSetups::SampleText() {
    return QStringLiteral("Jesus Loves me this I know\r\nFor the Bible tells me so\r\n"
                          "Little ones to Him belong\r\nThey are weak but He is strong");
}

QString ProjectorSetups::SampleAuthor() {
    return QStringLiteral(" Words: Anna B. Warner; music: William B. Bradbury");
}

void ProjectorSetups::Show() {
    m_view.ShowRecord(*this);
}

void ProjectorSetups::Load() {
    // From here until the window closes screens go up without transitions:
    // the setups show their look on the projector as it is edited.
    LiveOutput::Of(m_engine).SetupsWindowOpen(true);
    // The controls come back in their design state; the working values and
    // the font window's controls (a window that is only ever hidden) stay.
    ProjectorLookRecord fresh;
    fresh.Fonts = Record.Fonts;
    fresh.UnderlineTicked = Record.UnderlineTicked;
    fresh.SizeOffsets = Record.SizeOffsets;
    fresh.EditGradientType = Record.EditGradientType;
    fresh.EditBackground = Record.EditBackground;
    fresh.EditBackgroundImageFileName = Record.EditBackgroundImageFileName;
    fresh.EditDoubleSpace = Record.EditDoubleSpace;
    fresh.EditHorizCentering = Record.EditHorizCentering;
    fresh.EditVerticalCentered = Record.EditVerticalCentered;
    fresh.EditShadowPart = Record.EditShadowPart;
    fresh.EditOutlinePart = Record.EditOutlinePart;
    fresh.EditShade = Record.EditShade;
    fresh.EditUseFrame = Record.EditUseFrame;
    fresh.EditTopDown = Record.EditTopDown;
    fresh.EditShadeColor = Record.EditShadeColor;
    fresh.EditOutlineColor = Record.EditOutlineColor;
    fresh.EditFrameColor = Record.EditFrameColor;
    fresh.EditIconFileName = Record.EditIconFileName;
    fresh.EditIconIndex = Record.EditIconIndex;
    fresh.ProjectorFontSize = Record.ProjectorFontSize;
    Record = fresh;
    SettingIndicators = false;
    Show();
}

// ---------------------------------------------------------------------------
// Loading the record from the settings.

void ProjectorSetups::SetIndicators() {
    const Raised raised(SettingIndicators);
    Services::pacer().DoEvents();
    const ProjectorLook& l = m_options.Look;
    ProjectorLookRecord& r = Record;
    for (auto& font : r.Fonts)
        font.Name = QStringLiteral("Arial");
    r.Label3 = FileNameOfPath(l.ProjectorBackgroundImageFileName);

    r.TakeColors(l);

    r.Fonts[FontRow::SongTextFont] = {l.DefaultFontName, l.DefaultFontBold, l.DefaultFontItalic,
                                      l.DefaultFontUnderline};

    // The list grows to the monitors there are; it is never emptied.
    const int monitors = m_engine.DeskTop().NumberMonitors();
    for (int k = 1; k <= monitors; ++k) {
        if (r.MonitorEntries.size() < k)
            r.MonitorEntries.append(QString::number(k));
        else
            r.MonitorEntries[k - 1] = QString::number(k);
    }
    // A monitor the list does not offer keeps the selection it had.
    if (l.ProjectorDisplay >= 1 && l.ProjectorDisplay <= r.MonitorEntries.size())
        r.MonitorIndex = l.ProjectorDisplay - 1;

    r.MinLines = QString::number(l.PreferredMinLines);
    r.MaxLines = QString::number(l.PreferredMaxLines);

    // Any word but the four others stands for the bottom.
    const QString vertical = l.VerticalCentered.Word();
    r.TickWord(SetupGroup::Vertical,
               BoxOfWord(SetupGroup::Vertical, vertical) >= 0 ? vertical : QStringLiteral("Bot"));
    r.UseImage = l.UseBackgroundImage;
    r.TickWord(SetupGroup::Horizontal, l.ProjectorHorizCentering.Word());
    r.TickWord(SetupGroup::Spacing, l.DoubleSpace);
    TextEffectStyle::Split(l.Shade.Word(), r.EditShadowPart, r.EditOutlinePart);
    r.TickWord(SetupGroup::Shadow, r.EditShadowPart);
    r.TickWord(SetupGroup::Outline, r.EditOutlinePart);
    r.Frame = l.UseFrame;
    r.TickWord(SetupGroup::Gradient, l.ProjectorGradientType);
    r.TickWord(SetupGroup::FrameStyle, l.ProjectorTitleAuthorFrame.Word());
    r.Transparant = l.ProjectorLabelsTransparant;
    r.TransparantCopyright = l.ProjectorTransparantCopyright;

    r.TakeInformationFonts(l);
    r.UnderlineTicked[FontRow::SongTextFont] = l.DefaultFontUnderline;

    r.EditIconIndex = l.IconIndex;
    r.EditIconFileName = l.IconFileName;
    r.EditUseFrame = l.UseFrame;
    r.EditFrameColor = l.FrameColor;
    r.ProjectorFontSize = l.PreferredFontSize;
    r.EditShade = l.Shade.Word();
    r.EditShadeColor = l.ShadeColor;
    r.EditOutlineColor = l.OutlineColor;
    r.EditTopDown = l.TopDown;
    r.EditDoubleSpace = l.DoubleSpace;
    r.EditVerticalCentered = l.VerticalCentered.Word();
    r.EditGradientType = l.ProjectorGradientType;
    r.EditBackgroundImageFileName = l.ProjectorBackgroundImageFileName;
    r.EditBackground = r.UseImage ? l.ProjectorBackgroundImageFileName : QStringLiteral("None");
    r.EditHorizCentering = l.ProjectorHorizCentering.Word();

    LiveOutput::Of(m_engine).UseTitleAuthorFrame(l.ProjectorTitleAuthorFrame);
    Services::pacer().DoEvents();
    Show();
}

// ---------------------------------------------------------------------------
// Caption and change marks.

QString ProjectorSetups::Caption() const {
    if (ProjectorChanged)
        return QStringLiteral("Projector Setups  -Custom");
    if (!CaptionSetupName.isEmpty())
        return QStringLiteral("Projector setups -") + FileNameOfPath(CaptionSetupName);
    return QStringLiteral("Projector setups -Default");
}

void ProjectorSetups::SetCaption() {
    m_view.ShowCaption(Caption());
}

void ProjectorSetups::MarkLookChange() {
    m_options.ProjectorChanged = true;
    ProjectorChanged = true;
    SetCaption();
}

void ProjectorSetups::MarkDefaultChange() {
    DefaultSettingChanged = true;
    SetCaption();
}

// ---------------------------------------------------------------------------
// The controls' rules.

void ProjectorSetups::GroupBoxClicked(SetupGroup group, int box) {
    if (SettingIndicators)
        return;
    if (group == SetupGroup::Vertical)
        MarkDefaultChange();
    else
        MarkLookChange();
    SettingIndicators = true;
    Record.ClearGroup(group);
    Record.SetTick(group, box, true);
    const QString word = WordOfBox(group, box);
    switch (group) {
    case SetupGroup::Gradient:
        Record.EditGradientType = word;
        if (box != 0) {
            // A picture and a gradient or vignette exclude each other.
            Record.UseImage = false;
            SettingIndicators = false;
            chkUseImage_Click(false);
            return;
        }
        break;
    case SetupGroup::Spacing:
        Record.EditDoubleSpace = word;
        break;
    case SetupGroup::Horizontal:
        Record.EditHorizCentering = word;
        break;
    case SetupGroup::Vertical:
        Record.EditVerticalCentered = word;
        break;
    case SetupGroup::Shadow:
        Record.EditShadowPart = word;
        Record.EditShade = JoinTextEffect(word, Record.EditOutlinePart);
        break;
    case SetupGroup::Outline:
        Record.EditOutlinePart = word;
        Record.EditShade = JoinTextEffect(Record.EditShadowPart, word);
        break;
    case SetupGroup::FrameStyle:
        LiveOutput::Of(m_engine).UseTitleAuthorFrame(TitleFrameWord(word));
        if (!m_engine.CurrentText().isEmpty() && !LiveOutput::Of(m_engine).State().Cleared())
            RefreshProjector(WorkingValues);
        SettingIndicators = false;
        Show();
        return;
    }
    SettingIndicators = false;
    RefreshProjector(WorkingValues);
    Show();
}

void ProjectorSetups::GradientCaptionClicked(int box) {
    if (box < 0 || box > 2 || Record.Ticked(SetupGroup::Gradient, box))
        return;
    GroupBoxClicked(SetupGroup::Gradient, box);
}

void ProjectorSetups::chkUseImage_Click(bool ticked) {
    Record.UseImage = ticked;
    if (SettingIndicators)
        return;
    MarkLookChange();
    if (ticked) {
        Record.EditBackground = Record.EditBackgroundImageFileName;
        if (!Record.Ticked(SetupGroup::Gradient, 0))
            GroupBoxClicked(SetupGroup::Gradient, 0);
    } else {
        Record.EditBackground = QStringLiteral("None");
    }
    RefreshProjector(WorkingValues);
    Show();
}

void ProjectorSetups::chkFrame_Click(bool ticked) {
    Record.Frame = ticked;
    if (SettingIndicators)
        return;
    MarkLookChange();
    Record.EditUseFrame = ticked;
    RefreshProjector(WorkingValues);
    Show();
}

void ProjectorSetups::chkTransparant_Click(bool ticked) {
    Record.Transparant = ticked;
    if (SettingIndicators)
        return;
    MarkLookChange();
    // The engine dresses the title and author labels from the look of the
    // next drawing.
    Show();
    RefreshProjector(WorkingValues);
}

void ProjectorSetups::chkTransparantCopyright_Click(bool ticked) {
    Record.TransparantCopyright = ticked;
    if (SettingIndicators)
        return;
    MarkLookChange();
    Show();
    RefreshProjector(WorkingValues);
}

qint32 ProjectorSetups::DoColor(qint32 InitColor, const QString& Title) {
    Services::pacer().DoEvents();
    const std::optional<QColor> chosen =
        Services::prompter().GetColor(m_view.DialogOwner(), ColorFromNumber(InitColor), Title);
    Show();
    return chosen ? NumberFromColor(*chosen) : -1;
}

void ProjectorSetups::ColorCaptionClicked(Swatch swatch) {
    const qint32 colour =
        DoColor(Record.Swatches[swatch], QLatin1String(ProjectorLookRecord::ColorTitle(swatch)));
    if (colour == -1)
        return;
    Record.Swatches[swatch] = colour;
    switch (swatch) {
    case Swatch::ShadeColor:
        Record.EditShadeColor = colour;
        break;
    case Swatch::OutlineColor:
        Record.EditOutlineColor = colour;
        break;
    case Swatch::FrameColor:
        Record.EditFrameColor = colour;
        break;
    case Swatch::BackColor:
        LiveOutput::Of(m_engine).SetGround(ColorFromNumber(colour));
        LiveOutput::Of(m_engine).SetBackColor(colour);
        break;
    case Swatch::SongTextFore:
        ApplyToProjectorWindow(BuildLook(WorkingValues));
        break;
    default:
        // The information labels and their frame take the look of the next
        // drawing.
        break;
    }
    RefreshProjector(WorkingValues);
    MarkLookChange();
    Show();
}

void ProjectorSetups::cmdProjectorBackgroundImage_Click() {
    if (Record.EditBackgroundImageFileName == QLatin1String("None") ||
        Record.EditBackgroundImageFileName.isEmpty())
        Record.EditBackgroundImageFileName = ProgramFolder::File(QStringLiteral("graphics/"));
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(StartCommandLine() == QLatin1String("Debug") ? 0 : 1,
                   QStringLiteral("Select projector background image file"), QString(),
                   QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap (BMP)|*.BMP|"
                                  "JPEG (JPG)|*.JPG"),
                   Record.EditBackgroundImageFileName,
                   FileNameOfPath(Record.EditBackgroundImageFileName), m_view.DialogOwner(),
                   QStringLiteral("Open"));
    if (DialogFileName.isEmpty())
        return;
    Record.EditBackgroundImageFileName = DialogFileName;
    MarkLookChange();
    Record.Label3 = FileNameOfPath(DialogFileName);
    Record.EditBackground = DialogFileName;
    RefreshProjector(WorkingValues);
    Show();
}

void ProjectorSetups::picProjectorIcon_Click() {
    if (!DefaultOnlyEnabled())
        return;
    // The icon picker is the program's open dialog over icon files; an icon
    // file's first icon is the pointer.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(0, QStringLiteral("Select projector icon"), QStringLiteral("ico"),
                   QStringLiteral("Icon files (*.ico)|*.ico"), m_options.Look.IconFileName,
                   QString(), m_view.DialogOwner(), QStringLiteral("Open"));
    if (DialogFileName.isEmpty())
        return;
    MarkDefaultChange();
    Record.EditIconFileName = DialogFileName;
    Record.EditIconIndex = 0;
    LiveOutput::Of(m_engine).UsePointerIcon(Record.EditIconFileName, Record.EditIconIndex);
    Show();
}

void ProjectorSetups::txtMinLines_Change(const QString& text) {
    Record.MinLines = text;
    if (SettingIndicators)
        return;
    MarkDefaultChange();
}

void ProjectorSetups::txtMaxLines_Change(const QString& text) {
    Record.MaxLines = text;
    if (SettingIndicators)
        return;
    MarkDefaultChange();
}

void ProjectorSetups::cboProjectorMonitor_Click() {
    if (SettingIndicators)
        return;
    const double number = SetupValidation::NumberOf(Record.MonitorText());
    const qint16 n = qint16(std::clamp(number, -32768.0, 32767.0));
    MarkDefaultChange();
    m_options.Set(&ProjectorLook::ProjectorDisplay, n);
    LiveOutput::Of(m_engine).PlaceOn(n, LiveOutput::Captions::Kept);
    if (n < 2) {
        m_engine.Window().hide();
        return;
    }
    ApplyLookToProjectorWindow();
    m_view.TakeFocus();
    if (LiveOutput::Of(m_engine).State().Cleared())
        LiveOutput::Of(m_engine).Clear(false);
    // The song information lines go with a text page only: a projector
    // cleared after a quick preview of the sample song keeps the sample's
    // flag, and its lines would come back in the mini view over the blank.
    if (m_engine.ShowingSongInfo() && TextPageShowing())
        LiveOutput::Of(m_engine).ShowSongInfo(false);
    RefreshProjector(WorkingValues);
}

// ---------------------------------------------------------------------------
// The font window's rules.

void ProjectorSetups::FontButtonClicked(FontRow row, QWidget* owner) {
    ProjectorLookRecord::SampleFont& sample = Record.Fonts[row];
    QFont start(sample.Name);
    start.setBold(sample.Bold);
    start.setItalic(sample.Italic);
    start.setUnderline(sample.Underline);
    if (row == FontRow::SongTextFont && Record.ProjectorFontSize > 0)
        start.setPointSize(Record.ProjectorFontSize);
    Services::pacer().DoEvents();
    const std::optional<QFont> chosen =
        Services::prompter().GetFont(owner ? owner : m_view.DialogOwner(), start,
                                     QLatin1String(ProjectorLookRecord::FontTitle(row)));
    if (!chosen)
        return;
    // OK on the font as it was changes nothing, and makes no custom setup.
    const bool sameSize =
        row != FontRow::SongTextFont ||
        qint32(SettingsFileReader::RoundHalfEven(chosen->pointSizeF())) == Record.ProjectorFontSize;
    if (chosen->family() == sample.Name && chosen->bold() == sample.Bold &&
        chosen->italic() == sample.Italic && sameSize)
        return;
    sample.Name = chosen->family();
    sample.Bold = chosen->bold();
    sample.Italic = chosen->italic();
    if (row == FontRow::SongTextFont) {
        const double size = chosen->pointSizeF();
        Record.ProjectorFontSize = qint32(SettingsFileReader::RoundHalfEven(size));
        ApplyToProjectorWindow(BuildLook(WorkingValues));
    }
    RefreshProjector(WorkingValues);
    MarkLookChange();
    Show();
}

void ProjectorSetups::UnderlineClicked(FontRow row, bool ticked) {
    Record.UnderlineTicked[row] = ticked;
    if (SettingIndicators)
        return;
    Record.Fonts[row].Underline = ticked;
    if (row == FontRow::SongTextFont)
        ApplyToProjectorWindow(BuildLook(WorkingValues));
    RefreshProjector(WorkingValues);
    MarkLookChange();
    Show();
}

void ProjectorSetups::SizeOffsetChanged(FontRow row, int value) {
    // The up-downs' ranges.
    const int low = row == FontRow::TitleFont ? -18 : -10;
    const int high = row == FontRow::TitleFont ? 20 : 15;
    Record.SizeOffsets[row] = std::clamp(value, low, high);
    if (SettingIndicators)
        return;
    RefreshProjector(WorkingValues);
    MarkLookChange();
    Show();
}

// ---------------------------------------------------------------------------
// The previews.

ProjectorLook ProjectorSetups::BuildLook(int mode) const {
    ProjectorLook l = m_options.Look;
    if (mode == StoredSettings) {
        if (!l.UseBackgroundImage)
            l.ProjectorBackgroundImageFileName = QStringLiteral("None");
        return l;
    }
    Record.EditedLook(l);
    l.ProjectorTitleAuthorFrame = m_engine.TitleAuthorFrameStyle();
    return l;
}

bool ProjectorSetups::TextPageShowing() const {
    const ProjectorShowing& now = LiveOutput::Of(m_engine).State().Showing;
    return !now.DisplayText.isEmpty() && !now.ShowingSlide && !now.ShowingImage &&
           !now.ShowingCross && !now.WordsCleared && !now.Cleared;
}

void ProjectorSetups::RefreshProjector(int mode) {
    if (!TextPageShowing())
        return;
    ProjectorConsole& console = m_engine.Console();
    const bool songInfoShown = console.SongInfoShown();
    const ProjectorLook look = BuildLook(mode);
    const bool frame = mode == WorkingValues ? Record.EditUseFrame : m_options.Look.UseFrame;
    const qint32 frameColor =
        mode == WorkingValues ? Record.EditFrameColor : m_options.Look.FrameColor;
    LiveOutput::Of(m_engine).PreviewLook(look, frame, frameColor);
    Show();
    if (LiveOutput::Of(m_engine).State().Showing.DisplayText.isEmpty() ||
        LiveOutput::Of(m_engine).State().Cleared())
        LiveOutput::Of(m_engine).Clear(false);
    console.SetSongInfoShown(songInfoShown);
}

void ProjectorSetups::ApplyLookToProjectorWindow() {
    const ProjectorLook look = BuildLook(WorkingValues);
    // The projector window's text look and pointer; the information labels
    // and their frame the engine dresses from the look it draws with.
    ApplyToProjectorWindow(look);
    const qint32 back = Record.Swatches[Swatch::BackColor];
    if (LiveOutput::Of(m_engine).Ground() != ColorFromNumber(back)) {
        LiveOutput::Of(m_engine).SetGround(ColorFromNumber(back));
        LiveOutput::Of(m_engine).SetBackColor(back);
    }
    if (!Record.UseImage)
        Record.EditBackground = QStringLiteral("None");
    if (LiveOutput::Of(m_engine).State().Cleared())
        LiveOutput::Of(m_engine).Clear(false);
    LiveOutput::Of(m_engine).SetMiniViewFore(
        ColorFromNumber(Record.Swatches[Swatch::SongTextFore]));
    LiveOutput::Of(m_engine).RefreshPointer();
}

void ProjectorSetups::PrepareMiniView() {
    LiveOutput::Of(m_engine).PrepareMiniView();
}

void ProjectorSetups::cmdViewInPriMon_Click() {
    const Raised raised(SettingIndicators);
    ProjectorConsole& console = m_engine.Console();
    const bool songInfoShown = console.SongInfoShown();
    // An open slide show ends first, as its own Done ends it.
    m_slides.FinishSlideShow();
    LiveOutput::Of(m_engine).PlaceOn(1);
    const bool sampleShown = !TextPageShowing();
    if (sampleShown) {
        // The sample song goes up with its own title, author and copyright;
        // the console's song stays as it is.
        ProjectionRequest sample;
        sample.Text = SampleText();
        sample.Song.SongName = QStringLiteral("Jesus Loves Me");
        sample.Song.Author = SampleAuthor();
        sample.Song.Date = QStringLiteral("Public Domain");
        LiveOutput::Of(m_engine).Page(sample);
        LiveOutput::Of(m_engine).ShowSongInfo(true);
        // The frame style of the last ticked box.
        for (int box : Record.TickedBoxes(SetupGroup::FrameStyle))
            LiveOutput::Of(m_engine).UseTitleAuthorFrame(
                TitleFrameWord(WordOfBox(SetupGroup::FrameStyle, box)));
        NextSubWasEnabled = false;
    }
    // A sample put up for the preview goes with it.
    LiveOutput::Of(m_engine).PreviewOnPrimary(sampleShown);
    // The preview takes the keyboard: a key pressed while it covers the
    // operator's screen must end it, not reach the hidden setups window.
    frmProjector& window = m_engine.Window();
    window.show();
    window.raise();
    window.activateWindow();
    window.setCursor(Qt::ArrowCursor);
    ApplyLookToProjectorWindow();
    if (m_engine.ShowingSongInfo())
        LiveOutput::Of(m_engine).ShowSongInfo(false);
    RefreshProjector(WorkingValues);
    Services::pacer().DoEvents();
    console.SetSongInfoShown(songInfoShown);
}

// ---------------------------------------------------------------------------
// Validating and storing.

bool ProjectorSetups::ValidateSpecialSettings() {
    const auto refusal =
        SetupValidation::Check(Record.MinLines, Record.MaxLines, Record.MonitorText(),
                               m_engine.DeskTop().NumberMonitors());
    if (!refusal)
        return true;
    Warn(refusal->Text, refusal->Title);
    return false;
}

bool ProjectorSetups::ApplySettingsToOptions() {
    if (!ValidateSpecialSettings())
        return false;
    clsOptions& o = m_options;
    const ProjectorLookRecord& r = Record;
    const auto set = [&o](auto field, const auto& value) { o.Set(field, value); };

    set(&ProjectorLook::UseBackgroundImage, r.UseImage);
    const QString shipped = ProgramFolder::File(QStringLiteral("Projector.jpg"));
    QString path = r.EditBackgroundImageFileName;
    if (path == QLatin1String("NotSet"))
        path = shipped;
    if (path != QLatin1String("None") && !FileExists(path))
        path = shipped;
    if (!FileExists(path))
        path = QStringLiteral("None");
    if (path != QLatin1String("None") && r.UseImage) {
        if (!LiveOutput::Of(m_engine).LoadBackgroundPicture(path)) {
            // A file that is there but no picture: no picture, and the
            // operator is told which file it was.
            LiveOutput::Of(m_engine).ClearBackgroundPicture();
            Warn(QStringLiteral("Projector background image: %1 could not be loaded.")
                     .arg(QDir::toNativeSeparators(path)),
                 QStringLiteral("Image file not loaded!"));
            path = QStringLiteral("None");
        }
    } else {
        LiveOutput::Of(m_engine).ClearBackgroundPicture();
    }
    set(&ProjectorLook::ProjectorBackgroundImageFileName, path);

    const ProjectorLook edited = BuildLook(WorkingValues);
    set(&ProjectorLook::FrameColor, edited.FrameColor);
    set(&ProjectorLook::IconIndex, r.EditIconIndex);
    set(&ProjectorLook::IconFileName, r.EditIconFileName);
    set(&ProjectorLook::SongNameBackColor, edited.SongNameBackColor);
    set(&ProjectorLook::SongNameForeColor, edited.SongNameForeColor);
    set(&ProjectorLook::AuthorBackColor, edited.AuthorBackColor);
    set(&ProjectorLook::AuthorForeColor, edited.AuthorForeColor);
    set(&ProjectorLook::CopyrightBackColor, edited.CopyrightBackColor);
    set(&ProjectorLook::CopyrightForeColor, edited.CopyrightForeColor);
    set(&ProjectorLook::ShadeColor, edited.ShadeColor);
    set(&ProjectorLook::OutlineColor, edited.OutlineColor);
    set(&ProjectorLook::ProjectorGradientColor, edited.ProjectorGradientColor);
    set(&ProjectorLook::DefaultBackColor, edited.DefaultBackColor);
    set(&ProjectorLook::DefaultForeColor, edited.DefaultForeColor);

    // chkVert, chkVertMid, chkVertTop, chkVertBotMid; else the bottom.
    const QString vertical = r.FirstTickedWord(SetupGroup::Vertical, {2, 1, 0, 3});
    set(&ProjectorLook::VerticalCentered,
        VerticalWord(vertical.isEmpty() ? QStringLiteral("Bot") : vertical));
    // False, Half, True, One quarter, Three quarters; none keeps the value.
    const QString spacing = r.FirstTickedWord(SetupGroup::Spacing, {0, 2, 4, 1, 3});
    if (!spacing.isEmpty())
        set(&ProjectorLook::DoubleSpace, spacing);
    set(&ProjectorLook::Shade,
        TextEffectStyle(JoinTextEffect(r.EditShadowPart, r.EditOutlinePart)));
    set(&ProjectorLook::UseFrame, r.Frame);
    const QString gradient = r.FirstTickedWord(SetupGroup::Gradient, {0, 1, 2, 3, 4, 5});
    if (!gradient.isEmpty())
        set(&ProjectorLook::ProjectorGradientType, gradient);
    set(&ProjectorLook::ProjectorLabelsTransparant, r.Transparant);
    set(&ProjectorLook::ProjectorTransparantCopyright, r.TransparantCopyright);
    set(&ProjectorLook::ProjectorTitleAuthorFrameColor, edited.ProjectorTitleAuthorFrameColor);
    // None, No top, Box, Shadow: the last ticked one wins.
    for (int box : {0, 2, 1, 3}) {
        if (r.Ticked(SetupGroup::FrameStyle, box))
            set(&ProjectorLook::ProjectorTitleAuthorFrame,
                TitleFrameWord(WordOfBox(SetupGroup::FrameStyle, box)));
    }
    set(&ProjectorLook::PreferredFontSize, r.ProjectorFontSize);
    set(&ProjectorLook::DefaultFontBold, edited.DefaultFontBold);
    set(&ProjectorLook::DefaultFontName, edited.DefaultFontName);
    set(&ProjectorLook::DefaultFontItalic, edited.DefaultFontItalic);
    set(&ProjectorLook::DefaultFontUnderline, edited.DefaultFontUnderline);
    set(&ProjectorLook::ProjectorTitleFontSizeOffset, edited.ProjectorTitleFontSizeOffset);
    set(&ProjectorLook::ProjectorAuthorFontSizeOffset, edited.ProjectorAuthorFontSizeOffset);
    set(&ProjectorLook::ProjectorCopyrightFontSizeOffset, edited.ProjectorCopyrightFontSizeOffset);
    set(&ProjectorLook::ProjectorTitleFontName, edited.ProjectorTitleFontName);
    set(&ProjectorLook::ProjectorTitleFontBold, edited.ProjectorTitleFontBold);
    set(&ProjectorLook::ProjectorTitleFontItalic, edited.ProjectorTitleFontItalic);
    set(&ProjectorLook::ProjectorTitleFontUnderline, edited.ProjectorTitleFontUnderline);
    set(&ProjectorLook::ProjectorAuthorFontName, edited.ProjectorAuthorFontName);
    set(&ProjectorLook::ProjectorAuthorFontBold, edited.ProjectorAuthorFontBold);
    set(&ProjectorLook::ProjectorAuthorFontItalic, edited.ProjectorAuthorFontItalic);
    set(&ProjectorLook::ProjectorAuthorFontUnderline, edited.ProjectorAuthorFontUnderline);
    set(&ProjectorLook::ProjectorCopyrightFontName, edited.ProjectorCopyrightFontName);
    set(&ProjectorLook::ProjectorCopyrightFontBold, edited.ProjectorCopyrightFontBold);
    set(&ProjectorLook::ProjectorCopyrightFontItalic, edited.ProjectorCopyrightFontItalic);
    set(&ProjectorLook::ProjectorCopyrightFontUnderline, edited.ProjectorCopyrightFontUnderline);
    set(&ProjectorLook::PreferredMinLines,
        qint16(std::clamp(SetupValidation::NumberOf(r.MinLines), -32768.0, 32767.0)));
    set(&ProjectorLook::PreferredMaxLines,
        qint16(std::clamp(SetupValidation::NumberOf(r.MaxLines), -32768.0, 32767.0)));
    set(&ProjectorLook::ProjectorHorizCentering, HorizontalWord(r.EditHorizCentering));

    const qint16 monitor = qint16(SetupValidation::NumberOf(r.MonitorText()));
    if (monitor != o.Look.ProjectorDisplay)
        set(&ProjectorLook::ProjectorDisplay, monitor);
    // The engine's monitor, not the setting, says where the window is: a
    // monitor chosen in the list already changed the setting.
    if (monitor != m_engine.ProjectorMonitorNumber()) {
        LiveOutput::Of(m_engine).PlaceOn(monitor);
        ApplyLookToProjectorWindow();
        m_view.TakeFocus();
    }
    o.NotifyChanged(SettingsGroup::Look);
    RefreshProjector(WorkingValues);
    return true;
}

// ---------------------------------------------------------------------------
// Opening and closing.

void ProjectorSetups::Form_Activate() {
    if (!FirstActivate)
        return;
    DefaultSettingChanged = false;
    ActivateCaptionName = CaptionSetupName;
    ProjectorChanged = false;
    CurrentSetupFile.clear();
    FirstActivate = false;
    ActivateMonitor = qint16(m_engine.ProjectorMonitorNumber());
    ActivateProjectorDisplay = m_options.Look.ProjectorDisplay;

    if (m_song.SongSelected() && Mode != SetupsMode::DefaultSetup) {
        const QString useDefault = m_song.SongUseDefaultSetup();
        const QString file = m_song.SongSetupFile();
        if ((useDefault == QLatin1String("No") || useDefault.isEmpty()) &&
            !m_options.Misc.ProjectorDefaultOveridesSongs && FileExists(file)) {
            CaptionSetupName = FileNameOfPath(StripExtension(file));
            CurrentSetupFile = file;
        } else {
            // The song has no setup of its own: the settings hold the
            // current profile.
            CaptionSetupName.clear();
        }
    } else {
        m_options.LoadProjector(CurrentProfilePath(), false);
        CaptionSetupName.clear();
    }
    SetIndicators();

    if (!TextPageShowing()) {
        LiveOutput::Of(m_engine).Clear(false);
    } else {
        LiveOutput::Of(m_engine).DisplayCurrentScreen(m_engine.ShowingSongInfo());
        LiveOutput::Of(m_engine).RedrawMiniView();
    }
    ApplyLookToProjectorWindow();
    RefreshProjector(WorkingValues);
    m_options.ProjectorChanged = false;
    SetCaption();

    m_controls.SetLiveControlsEnabled(false);
    using Button = SetupsLiveControls::LiveButton;
    FreezeWasEnabled = m_controls.ButtonEnabled(Button::Freeze);
    PrevSubWasEnabled = m_controls.ButtonEnabled(Button::PrevSub);
    PrevFullWasEnabled = m_controls.ButtonEnabled(Button::PrevFull);
    NextSubWasEnabled = m_controls.ButtonEnabled(Button::NextSub);
    NextFullWasEnabled = m_controls.ButtonEnabled(Button::NextFull);
    for (Button b :
         {Button::Freeze, Button::PrevSub, Button::PrevFull, Button::NextSub, Button::NextFull})
        m_controls.SetButtonEnabled(b, false);
    Show();
    m_view.TakeFocus();
}

void ProjectorSetups::CloseSetupWindow() {
    const BusyPointer busy;
    m_controls.SetLiveControlsEnabled(true);
    using Button = SetupsLiveControls::LiveButton;
    m_controls.SetButtonEnabled(Button::PrevSub, PrevSubWasEnabled);
    m_controls.SetButtonEnabled(Button::PrevFull, PrevFullWasEnabled);
    m_controls.SetButtonEnabled(Button::NextSub, NextSubWasEnabled);
    m_controls.SetButtonEnabled(Button::NextFull, NextFullWasEnabled);
    m_controls.SetButtonEnabled(Button::Freeze, FreezeWasEnabled);

    m_options.LoadProjector(ProjectorOptionsReloadFile, false);
    if (!LiveOutput::Of(m_engine).State().Showing.DisplayText.isEmpty() &&
        !LiveOutput::Of(m_engine).State().Cleared())
        PrepareMiniView();
    SetIndicators();
    ApplyLookToProjectorWindow();
    RefreshProjector(StoredSettings);
    m_view.CloseFonts();
    // Screens animate again.
    LiveOutput::Of(m_engine).SetupsWindowOpen(false);
    m_controls.FocusConsole();
    m_view.Unload();
}

void ProjectorSetups::Unload() {
    LiveOutput::Of(m_engine).SetupsWindowOpen(false);
    m_view.Unload();
}

bool ProjectorSetups::AskYesNo(const QString& text, const QString& title) {
    return Services::prompter().MsgBox(text, vbYesNo, title) == vbYes;
}

void ProjectorSetups::Warn(const QString& text, const QString& title) {
    Services::prompter().MsgBox(text, vbExclamation, title);
}

void ProjectorSetups::EndQuickPreview() {
    // A preview left running would stay the only projector window, on the
    // operator's monitor, once this window is gone: it ends as a key on it
    // ends it, which puts the projector back on its monitor.
    if (!m_engine.Previewing() || m_engine.PreviewingBverse())
        return;
    if (ProjectorWindowInput* input = m_engine.WindowInput())
        input->ExitPreview();
}

bool ProjectorSetups::cmdDone_Click() {
    EndQuickPreview();
    Pacer& pacer = Services::pacer();
    pacer.DoEvents();
    if (m_options.ProjectorChanged &&
        !AskYesNo(QStringLiteral("Changes have not been saved.\nAre you sure you want to exit?"),
                  QStringLiteral("Exit without saving?"))) {
        pacer.DoEvents();
        return false;
    }
    if (DefaultSettingChanged &&
        !AskYesNo(QStringLiteral("Some settings were changed that can only be saved in the "
                                 "default profile.\nYou must select 'Save as default' for these "
                                 "settings to be saved.\nAre you sure you want to exit without "
                                 "saving these settings?"),
                  QStringLiteral("Exit without saving special settings?"))) {
        pacer.DoEvents();
        return false;
    }
    if (Mode == SetupsMode::DefaultSetup) {
        if (!ApplySettingsToOptions())
            return false;
        m_options.SaveProjector(CurrentProfilePath(), false);
    }
    CloseSetupWindow();
    pacer.DoEvents();
    return true;
}

void ProjectorSetups::cmdCancel_Click() {
    if (Mode != SetupsMode::DefaultSetup)
        return;
    EndQuickPreview();
    if (DefaultSettingChanged &&
        !AskYesNo(QStringLiteral("Some settings were changed that can only be saved in the "
                                 "default profile.\nYou must select 'Save as default' for these "
                                 "settings to be saved.\nAre you sure you want to discard these "
                                 "settings?"),
                  QStringLiteral("Discard special settings?")))
        return;
    if (m_options.ProjectorChanged || DefaultSettingChanged) {
        if (m_options.ProjectorChanged && !DefaultSettingChanged &&
            !AskYesNo(QStringLiteral("Are you sure? Exit and discard changes?"),
                      QStringLiteral("Discard changes?")))
            return;
        const BusyPointer busy;
        // The projector goes back to the monitor it had when the window
        // opened; the list had moved both the engine and the setting.
        if (m_options.Look.ProjectorDisplay != ActivateProjectorDisplay)
            m_options.Set(&ProjectorLook::ProjectorDisplay, ActivateProjectorDisplay);
        if (m_engine.ProjectorMonitorNumber() != ActivateMonitor) {
            LiveOutput::Of(m_engine).PlaceOn(ActivateMonitor);
        }
    }
    CaptionSetupName = ActivateCaptionName;
    CloseSetupWindow();
}

void ProjectorSetups::cmdLoadDefault_Click() {
    if ((m_options.ProjectorChanged || DefaultSettingChanged) &&
        !AskYesNo(QStringLiteral("Are you sure? Discard changes?"),
                  QStringLiteral("Discard changes?")))
        return;
    m_options.LoadProjector(ProjectorSetupFile::DefaultProfilePath(), false);
    SetIndicators();
    ApplyLookToProjectorWindow();
    Record.EditDoubleSpace = m_options.Look.DoubleSpace;
    Record.EditTopDown = m_options.Look.TopDown;
    Record.EditBackground = m_options.Look.UseBackgroundImage
                                ? m_options.Look.ProjectorBackgroundImageFileName
                                : QStringLiteral("None");
    RefreshProjector(WorkingValues);
    ProjectorChanged = false;
    CaptionSetupName.clear();
    m_options.ProjectorChanged = false;
    DefaultSettingChanged = false;
    SetCaption();
    Show();
}

void ProjectorSetups::cmdSave_Click() {
    if (Mode != SetupsMode::DefaultSetup)
        return;
    if (!AskYesNo(QStringLiteral("Are you sure? Overwrite previous default settings?"),
                  QStringLiteral("Overwrite default settings?")))
        return;
    if (!ApplySettingsToOptions())
        return;
    m_options.AdjustedFontSizeToScreenRes = false;
    m_options.ProjectorChanged = false;
    ProjectorChanged = false;
    DefaultSettingChanged = false;
    m_options.SaveProjector(ProjectorSetupFile::DefaultProfilePath(), false);
    Services::pacer().DoEvents();
    m_options.SaveProjector(CurrentProfilePath(), false);
    CaptionSetupName.clear();
    SetCaption();
}

void ProjectorSetups::mnuOpen_Click() {
    m_files->Open();
}

void ProjectorSetups::mnuSave_Click() {
    m_files->Save();
}

void ProjectorSetups::mnuSaveAs_Click() {
    m_files->SaveAs();
}

void ProjectorSetups::TakeFileLook(const ProjectorLook& look, bool noPicture) {
    const Raised raised(SettingIndicators);
    Record.TakeFileLook(look, noPicture);
    LiveOutput::Of(m_engine).UseTitleAuthorFrame(ProjectorLookRecord::FileFrameStyle(look));
}
