#include "projector/clsProjector.h"

#include "projector/MonitorSource.h"
#include "projector/Pagination.h"
#include "projector/ProjectorConsole.h"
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
      m_projectorMonitorNumber(options.ProjectorDisplay()), m_topDown(options.TopDown()) {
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

ProjectorConsole& clsProjector::Console() const {
    return m_console ? *m_console : AbsentConsole();
}

frmProjector& clsProjector::Window() {
    if (!m_window)
        m_window = std::make_unique<frmProjector>(Console(), [this] { return m_doingTransition; });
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
        const VerseLook look = m_verseLook ? m_verseLook->CurrentVerseLook() : VerseLook();
        limits = VersePagingLimits(look.LinesPerPage);
    } else {
        limits = SongPagingLimits(m_options.PreferredMaxLines(), m_options.PreferredMinLines());
    }
    return ::SplitIntoPieces(text, limits.MaxLines, limits.MinLines);
}

void clsProjector::UpdateMiniView() {
    // The console's mini view follows every page change, also while the
    // projector is frozen.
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
    Q_UNUSED(SkipText);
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
    m_titleAuthorFrameStyle = m_options.ProjectorTitleAuthorFrame();
    m_topDown = m_options.TopDown();
    // The composition of the screen with its look and transitions is not
    // built yet: the window keeps its picture.
    m_displayText = CurrentText();
}

clsProjector::Placement clsProjector::InitializeDisplayBox() {
    m_initializedSuccessfuly = true;
    // A fresh window, in its design state.
    m_window.reset();
    frmProjector& window = Window();

    if (m_options.ProjectorBackgroundImageFileName() != QStringLiteral("None") &&
        m_options.UseBackgroundImage())
        window.Picture1.LoadPicture(m_options.ProjectorBackgroundImageFileName());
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
    if (!m_options.DefaultFontName().isEmpty())
        font.setFamily(m_options.DefaultFontName());
    font.setBold(m_options.DefaultFontBold());
    if (m_options.PreferredFontSize() > 0)
        font.setPointSize(m_options.PreferredFontSize());
    font.setItalic(m_options.DefaultFontItalic());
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

    if (m_options.AdjustedFontSizeToScreenRes())
        m_options.SetPreferredFontSize(m_options.AdjustFontSizeForProjectorRes());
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
