#include "projector/clsProjector.h"
#include "core/WindowLookup.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/Gradient.h"
#include "projector/ImageSurface.h"
#include "projector/PictureBox.h"
#include "projector/ProjectorTransitionWindow.h"
#include "projector/ScreenSurface.h"
#include "projector/SongInfoDrawing.h"
#include "projector/TransitionEngine.h"
#include "projector/TransitionString.h"

#include "projector/MonitorSource.h"
#include "projector/Pagination.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorClearing.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorKeys.h"
#include "projector/SetupPreview.h"
#include "projector/VerseLookSource.h"
#include "projector/clsDeskTop.h"
#include "projector/clsMonitors.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorPicture.h"
#include "settings/clsOptions.h"

#include <cmath>

namespace {
// The width the projector window's labels are designed for.
constexpr double DesignWidth = 640.0;

ProjectorConsole& AbsentConsole() {
    static ProjectorConsole none;
    return none;
}

qint16 NearestHalfEven(double v) {
    return qint16(std::nearbyint(v)); // the default rounding mode sends halves to even
}
} // namespace

namespace {
std::unique_ptr<clsProjector>& TheInstance() {
    static std::unique_ptr<clsProjector> instance;
    return instance;
}
} // namespace

clsProjector::clsProjector(clsOptions& options, MonitorSource* monitorSource)
    : m_options(options),
      m_monitorSource(monitorSource ? *monitorSource : MonitorSource::Desktop()),
      m_projectorMonitorNumber(options.Look.ProjectorDisplay), m_topDown(options.Look.TopDown) {
    m_options.SetProjectorEngine(this);
    m_options.SetProjectorPictureHolder(this);
}

clsProjector::~clsProjector() {
    m_options.SetProjectorEngine(nullptr);
    m_options.SetProjectorPictureHolder(nullptr);
}

clsProjector& clsProjector::Instance() {
    auto& instance = TheInstance();
    if (!instance)
        instance = std::make_unique<clsProjector>(clsOptions::Instance());
    return *instance;
}

void clsProjector::ReleaseInstance() {
    TheInstance().reset();
}

void clsProjector::SetConsole(ProjectorConsole* console) {
    m_console = console;
}

void clsProjector::SetVerseLookSource(VerseLookSource* source) {
    m_verseLook = source;
}

void clsProjector::SetSerialControl(ProjectorSerialControl* control) {
    m_serialControl = control;
}

ProjectorKeys& clsProjector::Keys() {
    if (!m_keys)
        m_keys = std::make_unique<ProjectorKeys>(*this, m_options);
    return *m_keys;
}

bool clsProjector::TransitionsRunStepwise() const {
    return !(Console().RS232FreezeTicked() || IsFormLoaded(QStringLiteral("frmProjectorOptions")) ||
             Console().DisableTransitionsTicked() || !m_options.Misc.TransitionsEnabled);
}

ProjectorLook clsProjector::LookInForce() const {
    return m_previewLook ? *m_previewLook : m_options.Look;
}

QString clsProjector::TransitionInForce() const {
    // The preview puts its screen up without a transition.
    return m_previewLook ? QString() : m_options.TransitionCurrent;
}

VerseLook clsProjector::VerseLookInForce() const {
    return m_verseLook ? m_verseLook->CurrentVerseLook() : VerseLook();
}

ProjectorConsole& clsProjector::Console() const {
    return m_console ? *m_console : AbsentConsole();
}

frmProjector& clsProjector::Window() {
    if (!m_window) {
        m_window = std::make_unique<frmProjector>(Console(), [this] { return m_doingTransition; });
        m_window->SetInput(&Keys());
    }
    return *m_window;
}

clsDeskTop& clsProjector::DeskTop() {
    if (!m_deskTop)
        m_deskTop = std::make_unique<clsDeskTop>(m_monitorSource);
    return *m_deskTop;
}

std::shared_ptr<clsMonitor> clsProjector::ProjectorMonitor() {
    if (!m_projectorMonitor)
        m_projectorMonitor = std::make_shared<clsMonitor>();
    return m_projectorMonitor;
}

void clsProjector::ClearOtherShowingFlags(short& kept) {
    for (short* flag : {&m_showingImage, &m_showingCross, &m_showingSlide, &m_showingBibleVerse,
                        &m_showingSpontaneousText}) {
        if (flag != &kept)
            *flag = FlagFalse;
    }
    m_wordsCleared = false;
    m_cleared = false;
}

void clsProjector::SetShowingImage(short value) {
    m_showingImage = value;
    if (value == FlagTrue)
        ClearOtherShowingFlags(m_showingImage);
}

void clsProjector::SetShowingCross(short value) {
    m_showingCross = value;
    if (value == FlagTrue)
        ClearOtherShowingFlags(m_showingCross);
}

void clsProjector::SetShowingSlide(short value) {
    m_showingSlide = value;
    if (value == FlagTrue)
        ClearOtherShowingFlags(m_showingSlide);
}

void clsProjector::SetShowingBibleVerse(short value) {
    m_showingBibleVerse = value;
    if (value == FlagTrue)
        ClearOtherShowingFlags(m_showingBibleVerse);
}

void clsProjector::SetShowingSpontaneousText(short value) {
    m_showingSpontaneousText = value;
    if (value == FlagTrue)
        ClearOtherShowingFlags(m_showingSpontaneousText);
}

qint16 clsProjector::FrameWidth() {
    return NearestHalfEven(ProjectorMonitor()->Width() / DesignWidth * 5.0);
}

std::optional<PieceList> clsProjector::SplitIntoPieces(const QString& text) const {
    PagingLimits limits;
    if (m_showingBibleVerse != FlagFalse) {
        limits = VersePagingLimits(VerseLookInForce().LinesPerPage);
    } else {
        limits =
            SongPagingLimits(m_options.Look.PreferredMaxLines, m_options.Look.PreferredMinLines);
    }
    return ::SplitIntoPieces(text, limits.MaxLines, limits.MinLines);
}

void clsProjector::UpdateMiniView() {
    // The console's mini view follows every page change, also while the
    // projector is frozen.
    if (PreviewBox* mini = Console().MiniView()) {
        // The look is taken once for preparing the box and drawing into it.
        const MiniViewSketch::Look look = SketchLook(*mini);
        PreparePictureBox(*mini, look);
        DrawPreviewText(*mini, QString(), look);
    }
    Console().MiniViewChanged();
}

bool clsProjector::Update(bool ShowInfo) {
    std::optional<PieceList> screens = SplitIntoPieces(m_newText);
    if (!screens)
        return false;
    m_screens = std::move(*screens);
    m_currentPiece = 1;
    UpdateMiniView();
    if (!m_frozen)
        DisplayPiece(ShowInfo, false);
    m_cleared = false;
    m_firstPiece = true;
    m_lastPiece = m_screens.Count() < 2;
    m_showingSlide = FlagFalse;
    m_showingImage = FlagFalse;
    m_showingCross = FlagFalse;
    return true;
}

void clsProjector::NextPiece(bool ShowSongInfo) {
    m_showingSongInfo = ShowSongInfo;
    if (m_currentPiece >= m_screens.Count())
        return;
    m_cleared = false;
    ++m_currentPiece;
    UpdateMiniView();
    if (!m_frozen)
        DisplayPiece(ShowSongInfo, false);
    if (m_currentPiece == m_screens.Count())
        m_lastPiece = true;
    m_firstPiece = false;
}

void clsProjector::PreviousPiece(bool ShowSongInfo) {
    m_showingSongInfo = ShowSongInfo;
    if (m_currentPiece < 2)
        return;
    m_cleared = false;
    --m_currentPiece;
    UpdateMiniView();
    if (!m_frozen)
        DisplayPiece(ShowSongInfo, false);
    if (m_currentPiece == 1)
        m_firstPiece = true;
    m_lastPiece = false;
}

void clsProjector::DisplayPiece(bool ShowInfo, bool SkipText) {
    frmProjector& window = Window();
    const QString Flyout = QStringLiteral("FlyOut");

    // The exit runs before the state below is reset, so an exit right after
    // a clear is skipped.
    const QString transition = TransitionInForce();
    bool onWindow = false;
    if (TransitionType(EntryTransition(transition)) != Flyout) {
        DoExitTransition(ExitTransition(transition), TransitionColor(transition));
    } else if (TransitionsRunStepwise()) {
        // The old screen is laid over the window; the new one is composed on
        // the window behind it, and the fly-out moves the old one away.
        onWindow = true;
        window.CoverWithItsPicture();
    }

    // What the screen shows is now a text: the flags are set directly, not
    // through the showing lets, so the kind of text stays as the caller set it.
    m_showingSongInfo = ShowInfo;
    Console().SetSongChanged(false);
    Console().SetPictureBoxDirty(false);
    m_cleared = false;
    m_showingCross = FlagFalse;
    m_showingSlide = FlagFalse;
    m_showingImage = FlagFalse;
    m_wordsCleared = false;
    const ProjectorLook look = LookInForce();
    m_titleAuthorFrameStyle = look.ProjectorTitleAuthorFrame;

    const bool bible = m_showingBibleVerse != FlagFalse;
    ScreenRequest request;
    if (bible) {
        const VerseLook verse = VerseLookInForce();
        request.Look = VerseScreenLook(look, verse);
        window.lblMessage.SetBackColor(ColorFromNumber(verse.BackgroundColor));
        window.lblMessage.SetForeColor(ColorFromNumber(verse.TextColor));
    } else {
        request.Look = SongScreenLook(look);
        ApplySongLookToLabels();
        window.lblMessage.SetBackColor(ColorFromNumber(look.SongNameBackColor));
        window.lblMessage.SetForeColor(ColorFromNumber(look.SongNameForeColor));
    }
    Console().SetMessageLabelColors(window.lblMessage.ForeColor(), window.lblMessage.BackColor());
    window.NewBackColor = request.Look.BackColor;
    m_topDown = m_options.Look.TopDown;

    request.Text = CurrentText();
    request.CurrentPiece = m_currentPiece;
    request.ShowInfo = ShowInfo;
    request.SkipText = SkipText;
    request.FrameWidth = FrameWidth();
    request.TitleLabelHeight = window.lblSongName.Height();
    request.AuthorLabelHeight = window.lblAuthor.Height();
    request.CopyrightLabelHeight = window.lblCopyright.Height();
    bool ok = false;
    const QString licence = m_options.Misc.CCLINumber;
    const double number = licence.trimmed().toDouble(&ok);
    const bool licenceIsZero = !licence.trimmed().isEmpty() && ok && number == 0;
    request.CopyrightTakesRoom =
        !(Console().Publisher().isEmpty() && Console().Date().isEmpty() && licenceIsZero);
    request.BackgroundPicture = &window.Picture1.Image();
    request.GradientOnWindow = onWindow;
    request.MonitorWidth = ProjectorMonitor()->Width();
    request.MonitorHeight = ProjectorMonitor()->Height();
    request.DrawInfoLines = [this](ScreenSurface& surface) { ShowSongInfoOn(true, surface); };

    if (!onWindow && (window.picTrans.Width() != window.ScaleWidth() ||
                      window.picTrans.Height() != window.ScaleHeight()))
        window.picTrans.Resize(window.ScaleWidth(), window.ScaleHeight());
    {
        ImageSurface surface(onWindow ? window.Surface() : window.picTrans.Image(),
                             &m_backgroundCache);
        m_lastComposition = ScreenComposer::Compose(surface, request);
    }
    m_displayText = CurrentText();

    const QString entrance = EntryTransition(TransitionInForce());
    DoEntranceTransition(entrance, TransitionType(entrance) == Flyout, QString());
}

void clsProjector::ApplySongLookToLabels() {
    frmProjector& window = Window();
    const ProjectorLook look = LookInForce();
    const SongInfoLook info = SongInfoLook::FromLook(look);
    window.lblSongName.SetTransparent(look.ProjectorLabelsTransparant);
    window.lblAuthor.SetTransparent(look.ProjectorLabelsTransparant);
    window.lblCopyright.SetTransparent(look.ProjectorTransparantCopyright);
    auto dress = [](ProjectorLabel& label, QFont font, int size, qint32 back, qint32 fore) {
        font.setPointSize(std::clamp(size, 1, 32767));
        label.SetFont(font);
        label.SetBackColor(ColorFromNumber(back));
        label.SetForeColor(ColorFromNumber(fore));
    };
    dress(window.lblSongName, info.TitleFont,
          m_initialTitleFontSize + look.ProjectorTitleFontSizeOffset, look.SongNameBackColor,
          look.SongNameForeColor);
    dress(window.lblAuthor, info.AuthorFont,
          m_initialAuthorFontSize + look.ProjectorAuthorFontSizeOffset, look.AuthorBackColor,
          look.AuthorForeColor);
    dress(window.lblCopyright, info.CopyrightFont,
          m_initialCopyrightFontSize + look.ProjectorCopyrightFontSizeOffset,
          look.CopyrightBackColor, look.CopyrightForeColor);
    window.shpTitleAuthorFrame.SetFillColor(ColorFromNumber(look.ProjectorTitleAuthorFrameColor));
    window.shpTitleAuthorFrame.SetBorderColor(ColorFromNumber(look.ProjectorTitleAuthorFrameColor));
    window.lblAuthor.SetTop(window.lblSongName.Top() + window.lblSongName.Height());
}

void clsProjector::ShowSongInfo(bool ReloadInfo, SongInfoTarget Recip) {
    frmProjector& window = Window();
    QImage& image = Recip == SongInfoTarget::Buffer ? window.picTrans.Image() : window.Surface();
    ImageSurface surface(image);
    ShowSongInfoOn(ReloadInfo, surface);
    if (Recip == SongInfoTarget::Window)
        window.update();
}

void clsProjector::ShowSongInfoOn(bool ReloadInfo, ScreenSurface& surface) {
    frmProjector& window = Window();
    const ProjectorLook look = LookInForce();
    const SongInfoLook info = SongInfoLook::FromLook(look);
    ProjectorConsole& console = Console();
    const SongInfoFields song{console.SongName(), console.SongNumber(), console.SongKey(),
                              console.Author(),   console.Date(),       console.Publisher()};
    if (m_frozen) {
        // The audience keeps the frozen picture; only the operator's mini
        // view follows.
        if (m_options.Misc.ShowSongInfoInMini)
            console.ShowSongInfoInMiniView(
                info, BuildSongInfoCaptions(song, m_options.Misc.ShowNumber, m_options.Misc.ShowKey,
                                            m_options.Misc.CCLINumber, true));
        m_showingSongInfo = true;
        return;
    }
    if (ReloadInfo) {
        const SongInfoCaptions built = BuildSongInfoCaptions(
            song, m_options.Misc.ShowNumber, m_options.Misc.ShowKey, m_options.Misc.CCLINumber);
        window.lblSongName.SetCaption(built.Title);
        window.lblAuthor.SetCaption(built.Author);
        window.lblCopyright.SetCaption(built.Copyright);
    }
    const SongInfoCaptions lines{window.lblSongName.Caption(), window.lblAuthor.Caption(),
                                 window.lblCopyright.Caption()};
    const SongInfoSizes sizes{m_initialTitleFontSize + look.ProjectorTitleFontSizeOffset,
                              m_initialAuthorFontSize + look.ProjectorAuthorFontSizeOffset,
                              m_initialCopyrightFontSize + look.ProjectorCopyrightFontSizeOffset};
    // A size past the 16-bit range is a look no window writes: nothing is drawn.
    for (int size : {sizes.Title, sizes.Author, sizes.Copyright})
        if (size < -32768 || size > 32767)
            return;
    DrawSongInfoLines(surface, info, lines, FrameWidth(), sizes);
    if (m_options.Misc.ShowSongInfoInMini)
        console.ShowSongInfoInMiniView(info, lines);
    console.SetSongInfoShown(true);
    m_showingSongInfo = true;
}

void clsProjector::DrawFrame(qint32 FrameColor, qint16 FrameWidth, ScreenSurface& Recipient) {
    ::DrawFrame(Recipient, FrameColor, FrameWidth);
}

void clsProjector::PictureBoxGradient(PictureBox& PassedPictureBox, const QString& GradientType,
                                      qint32 GradientColor, qint32 PassedBackColor) {
    PictureBoxGradient(PassedPictureBox.Image(), GradientType, GradientColor, PassedBackColor);
}

void clsProjector::PictureBoxGradient(QImage& PassedPicture, const QString& GradientType,
                                      qint32 GradientColor, qint32 PassedBackColor) {
    GradientRequest g;
    g.Type = GradientType;
    g.GradientColor = GradientColor;
    g.BackColor = PassedBackColor;
    g.RampWidth = g.FillWidth = PassedPicture.width();
    g.RampHeight = g.FillHeight = PassedPicture.height();
    g.VigMinFillPen = 10;
    ImageSurface::Prepare(PassedPicture);
    PaintGradient(PassedPicture, g);
}

void clsProjector::ProjectorGradient(const QString& GradientType, qint32 GradientColor) {
    frmProjector& window = Window();
    GradientRequest g;
    g.Type = GradientType;
    g.GradientColor = GradientColor;
    g.BackColor = window.NewBackColor;
    g.RampWidth = ProjectorMonitor()->Width();
    g.RampHeight = ProjectorMonitor()->Height();
    g.FillWidth = window.ScaleWidth();
    g.FillHeight = window.ScaleHeight();
    g.VigMinFillPen = 100;
    PaintGradient(window.Surface(), g);
    window.update();
}

namespace {
// Resets a flag however the block it guards ends.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

QString RandomEffect(bool entrance) {
    static const QStringList exits = {
        QStringLiteral("Wipe"),   QStringLiteral("ScrollHoriz"),  QStringLiteral("ScrollVert"),
        QStringLiteral("Iris"),   QStringLiteral("Spiral"),       QStringLiteral("Blinds"),
        QStringLiteral("FlyOut"), QStringLiteral("Blinds-split"), QStringLiteral("Zigzag")};
    const int k = std::clamp(int(Services::random().Next() * 9 + 1), 1, 9);
    // An entrance draws FlyIn where an exit draws FlyOut: a random entrance
    // never needs the old screen laid over the window.
    if (entrance && k == 7)
        return QStringLiteral("FlyIn");
    return exits[k - 1];
}

QString Opposite(const QString& direction, const QString& otherwise) {
    if (direction == QLatin1String("Left"))
        return QStringLiteral("Right");
    if (direction == QLatin1String("Right"))
        return QStringLiteral("Left");
    if (direction == QLatin1String("Up"))
        return QStringLiteral("Down");
    if (direction == QLatin1String("Down"))
        return QStringLiteral("Up");
    return otherwise;
}
} // namespace

void clsProjector::DoExitTransition(const QString& PassedTransition, const QString& PassedColor) {
    FlagGuard exiting(m_doingExitTransition);
    QString type = TransitionType(PassedTransition);
    const QString direction = TransitionDirection(PassedTransition);
    const QString speed = TransitionSpeed(PassedTransition);
    if (type == QLatin1String("Random"))
        type = RandomEffect(false);
    struct Remember {
        QString& target;
        const QString& type;
        ~Remember() { target = type; }
    } remember{m_lastExitType, type};

    if (type == QLatin1String("None") || !m_options.Misc.TransitionsEnabled ||
        PassedTransition.isEmpty())
        return;
    const qint32 color = ColorWordNumber(PassedColor);
    frmProjector& window = Window();
    if (type == QLatin1String("Blank")) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, ColorFromNumber(color));
        window.setPalette(palette);
        window.Surface().fill(ColorFromNumber(color));
        window.update();
        return;
    }
    if (type != QLatin1String("FlyOut")) {
        window.picTrans.SetBackColor(ColorFromNumber(color));
        if (window.picTrans.Width() != window.ScaleWidth() ||
            window.picTrans.Height() != window.ScaleHeight())
            window.picTrans.Resize(window.ScaleWidth(), window.ScaleHeight());
        else
            window.picTrans.Clear();
    } else {
        // What flies away is what the audience sees now, not whatever the
        // buffer was last used for.
        window.picTrans.Image() =
            window.Surface().copy(0, 0, window.ScaleWidth(), window.ScaleHeight());
    }
    RunTransition(type + QLatin1Char(' ') + direction + QLatin1Char(' ') + speed, color, false,
                  false);
}

void clsProjector::DoEntranceTransition(const QString& PassedTransition, bool FlyOut,
                                        const QString& PassedExitTransition) {
    QString p = TransitionType(PassedTransition);
    QString q = TransitionDirection(PassedTransition);
    const QString r = TransitionSpeed(PassedTransition);
    if (p == QLatin1String("Random"))
        p = RandomEffect(true);
    if (p == QLatin1String("Compliment-exit-transition")) {
        const QString exitPart = PassedExitTransition.isEmpty()
                                     ? ExitTransition(TransitionInForce())
                                     : PassedExitTransition;
        QString e = TransitionType(exitPart);
        QString d = TransitionDirection(exitPart);
        if (e == QLatin1String("Random")) {
            e = m_lastExitType;
            d = m_lastTransitionDirection;
        }
        if (d.isEmpty() || d == QLatin1String("Random"))
            d = m_lastTransitionDirection;
        static const QStringList outIn = {QStringLiteral("Iris"), QStringLiteral("Spiral"),
                                          QStringLiteral("ScrollHoriz"),
                                          QStringLiteral("ScrollVert")};
        static const QStringList sides = {QStringLiteral("Blinds"), QStringLiteral("Blinds-split"),
                                          QStringLiteral("Zigzag"), QStringLiteral("Wipe")};
        if (outIn.contains(e)) {
            p = e;
            q = d == QLatin1String("In") ? QStringLiteral("Out") : QStringLiteral("In");
        } else if (sides.contains(e)) {
            p = e;
            q = Opposite(d, q);
        } else if (e == QLatin1String("FlyOut")) {
            p = QStringLiteral("FlyIn");
            q = Opposite(d, q);
        } else if (e == QLatin1String("None") || e == QLatin1String("Blank")) {
            p = QStringLiteral("None");
            q = QStringLiteral("---");
        }
    }
    RunTransition(p + QLatin1Char(' ') + q + QLatin1Char(' ') + r, 0, FlyOut, true);
}

void clsProjector::RunTransition(const QString& TransitionText, qint32 BackColor, bool FlyOut,
                                 bool Entrance) {
    frmProjector& window = Window();
    ProjectorTransitionWindow target(window);
    const QRect whole(0, 0, window.ScaleWidth(), window.ScaleHeight());
    const QString type = TransitionType(TransitionText);
    const bool flyOutEntrance = Entrance && FlyOut && type == QLatin1String("FlyOut");
    // Ends an entrance with the new screen whole on the window, whatever the
    // effect's steps left: the composed screen, or for a fly-out the window
    // itself once the old screen's overlay is gone.
    auto finishEntrance = [&] {
        if (!Entrance)
            return;
        if (flyOutEntrance) {
            window.picTrans.SetVisible(false);
            window.picTrans.Move(0, 0);
        } else {
            target.Copy(whole);
        }
        target.RefreshAll();
    };

    target.RefreshAll();
    if (type == QLatin1String("None") || TransitionText.isEmpty() ||
        IsFormLoaded(QStringLiteral("frmProjectorOptions")) || Console().RS232FreezeTicked() ||
        !m_options.Misc.TransitionsEnabled) {
        if (flyOutEntrance && window.picTrans.Visible()) {
            finishEntrance();
        } else {
            target.Copy(whole);
            target.RefreshAll();
        }
        m_lastTransitionDirection.clear();
        m_doingTransition = false;
        return;
    }

    FlagGuard running(m_doingTransition);
    window.HideMessageForTransition();
    target.RefreshAll();
    TransitionEngine::Effect effect;
    effect.Type = type;
    effect.Direction = TransitionDirection(TransitionText);
    // The editor writes 10 to 30; anything else would stall or divide by 0.
    effect.Speed = UsableTransitionSpeed(TransitionText);
    effect.BackColor = ColorFromNumber(BackColor);
    effect.FlyOut = FlyOut;
    effect.DrawNothing = m_cleared && m_doingExitTransition && !m_wordsCleared;
    TransitionEngine engine(target);
    m_lastTransitionDirection = engine.Run(effect);
    finishEntrance();
}

clsProjector::Placement clsProjector::InitializeDisplayBox() {
    m_initializedSuccessfuly = true;
    // A fresh window, in its design state.
    if (m_window)
        m_window->hide();
    m_retiredWindow = std::move(m_window);
    frmProjector& window = Window();

    if (m_options.Look.ProjectorBackgroundImageFileName != QStringLiteral("None") &&
        m_options.Look.UseBackgroundImage)
        window.Picture1.LoadPicture(m_options.Look.ProjectorBackgroundImageFileName);
    else
        window.Picture1.ClearPicture();

    if (DeskTop().NumberMonitors() < 2)
        m_initializedSuccessfuly = false;

    if (!m_monitors)
        m_monitors = std::make_unique<clsMonitors>(m_monitorSource);
    m_monitors->Refresh();

    // A monitor that is gone, or a number below 1, puts the window on
    // monitor 1 for this run; the setting keeps the user's choice for when
    // the projector is back.
    Placement placement = Placement::OnChosenMonitor;
    if (!m_monitors->Monitor(m_projectorMonitorNumber)) {
        placement = Placement::OnFirstMonitor;
        m_projectorMonitorNumber = 1;
    }
    if (auto monitor = m_monitors->Monitor(m_projectorMonitorNumber))
        m_projectorMonitor = monitor;
    const std::shared_ptr<clsMonitor> monitor = ProjectorMonitor();

    const double scale = monitor->Width() / DesignWidth;
    window.lblMessage.SetFontSize(window.lblMessage.FontSize() * scale);
    window.lblMessageWidth.SetFontSize(window.lblMessage.FontSize());
    window.lblMessage.SetWidth(window.lblMessage.Width() * scale);
    window.lblSongName.SetFontSize(window.lblSongName.FontSize() * scale);
    window.lblAuthor.SetFontSize(window.lblAuthor.FontSize() * scale);
    window.lblCopyright.SetFontSize(window.lblCopyright.FontSize() * scale);

    m_initialTitleFontSize = NearestHalfEven(window.lblSongName.FontSize());
    m_initialAuthorFontSize = NearestHalfEven(window.lblAuthor.FontSize());
    m_initialCopyrightFontSize = NearestHalfEven(window.lblCopyright.FontSize());

    // The whole monitor from its own corner: a panel docked at the top or
    // left must not push the picture off the bottom or right edge.
    const QRect area(monitor->Left(), monitor->Top(), std::max(1, monitor->Width()),
                     std::max(1, monitor->Height()));
    window.PlaceOver(area);

    QFont font(QStringLiteral("Courier New"));
    if (!m_options.Look.DefaultFontName.isEmpty())
        font.setFamily(m_options.Look.DefaultFontName);
    font.setBold(m_options.Look.DefaultFontBold);
    if (m_options.Look.PreferredFontSize > 0)
        font.setPointSize(m_options.Look.PreferredFontSize);
    font.setItalic(m_options.Look.DefaultFontItalic);
    window.setFont(font);

    const qint16 frame = FrameWidth();
    window.lblMessage.SetTop(frame);
    window.lblSongName.SetTop(frame);
    window.lblAuthor.SetTop(window.lblSongName.Top() + window.lblSongName.Height());
    window.lblCopyright.SetTop(monitor->Height() - window.lblCopyright.Height() - frame);

    window.picTrans.Move(0, 0);
    window.picTrans.Resize(window.ScaleWidth(), window.ScaleHeight());

    if (Console().ProjWindowToggleCaption() == QStringLiteral("On") &&
        m_projectorMonitorNumber > 1) {
        window.show();
        // Without a window manager a shown window can land at 0,0.
        window.PlaceOver(area);
    }

    if (m_options.AdjustedFontSizeToScreenRes)
        m_options.Set(&ProjectorLook::PreferredFontSize, m_options.AdjustFontSizeForProjectorRes());
    return placement;
}

void clsProjector::SetPointer() {
    Window().UsePointerFromIcon();
}

int clsProjector::ProjectorMonitorWidth() const {
    return m_projectorMonitor ? m_projectorMonitor->Width() : 0;
}

int clsProjector::PrimaryScreenWidth() const {
    return m_monitorSource.PrimaryScreenSize().width();
}

bool clsProjector::LoadPicture(const QString& path) {
    // A file that is no picture leaves the holder as it was.
    PictureBox loaded;
    if (!loaded.LoadPicture(path))
        return false;
    Window().Picture1.Image() = loaded.Image();
    return true;
}

void clsProjector::ClearPicture() {
    Window().Picture1.ClearPicture();
}

bool clsProjector::TestFontValidity(const QString& fontName) {
    if (!ProjectorPicture::FontIsInstalled(fontName))
        return false;
    QFont font = Window().lblTestFontValidity.Font();
    font.setFamily(fontName);
    Window().lblTestFontValidity.SetFont(font);
    return true;
}

void clsProjector::Clear(bool SkipTransition) {
    ProjectorClearing(*this, m_options).Clear(SkipTransition);
}

void clsProjector::ClearWords() {
    ProjectorClearing(*this, m_options).ClearWords();
}

void clsProjector::Unfreeze() {
    ProjectorClearing(*this, m_options).Unfreeze();
}

void clsProjector::FlashFreeze() {
    ProjectorClearing(*this, m_options).FlashFreeze();
}

MiniViewSketch::Look clsProjector::SketchLook(const PreviewBox& box) const {
    if (box.BoxRole() == PreviewBox::Role::MiniView && m_showingBibleVerse != FlagFalse)
        return MiniViewSketch::OfVerses(VerseLookInForce());
    return MiniViewSketch::OfProjector(m_options.Look);
}

void clsProjector::SetPictureBoxProperties(PreviewBox& PassedPictureBox, bool Resize) {
    Q_UNUSED(Resize);
    PreparePictureBox(PassedPictureBox, SketchLook(PassedPictureBox));
}

void clsProjector::PreparePictureBox(PreviewBox& box, const MiniViewSketch::Look& look) {
    // A window not made yet holds no background picture.
    MiniViewSketch::Prepare(box, look, m_window ? m_window->Picture1.Image() : QImage(), *this);
}

bool clsProjector::UpdatePictureBox(PreviewBox& PassedPictureBox, const QString& DisplayText) {
    return DrawPreviewText(PassedPictureBox, DisplayText, SketchLook(PassedPictureBox));
}

bool clsProjector::DrawPreviewText(PreviewBox& box, const QString& DisplayText,
                                   const MiniViewSketch::Look& look) {
    QString screen = CurrentText();
    if (!DisplayText.isEmpty()) {
        const std::optional<PieceList> pieces = SplitIntoPieces(DisplayText);
        if (!pieces)
            return false;
        screen = pieces->Item(1);
    }
    const bool verses = m_showingBibleVerse != FlagFalse;
    MiniViewSketch::Context context;
    context.PrimaryScreenWidth = PrimaryScreenWidth();
    context.SongInfoInMini = m_options.Misc.ShowSongInfoInMini && m_showingSongInfo;
    context.CentreFirstLine =
        verses && m_currentPiece == 1 && VerseLookInForce().BibleFirstLineCentered;
    MiniViewSketch::Draw(box, screen, look, context);
    return true;
}

bool clsProjector::Refresh(const ProjectorLook& look, bool Frame, qint32 FrameColor) {
    return SetupPreview(*this, m_options).Refresh(look, Frame, FrameColor);
}
