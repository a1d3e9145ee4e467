#include "console/PagesAhead.h"

#include "console/ConsolePictures.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleSong.h"
#include "console/ConsoleView.h"
#include "console/CurrentSong.h"
#include "console/EngineSource.h"
#include "console/PartNavigation.h"
#include "console/QueuePlace.h"
#include "console/SongLoading.h"
#include "console/SongPosition.h"
#include "live/LiveOutput.h"
#include "projector/FittedPicture.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorScene.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongRecord.h"

#include <utility>
#include <vector>

using Button = ConsoleView::Button;
using Row = SongParts::Row;

namespace {
bool PagesAheadSameLabel(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

PagesAhead::PagesAhead(const ConsoleView& view, const SongPosition& position,
                       const ConsoleQueueList& queueItems, SongLoading& loading,
                       const EngineSource& engines)
    : m_view(view), m_position(position), m_queueItems(queueItems), m_loading(loading),
      m_engines(engines) {}

bool PagesAhead::ShowInfoForPart(const QString& label, const QString& showInfoOn) const {
    return CurrentSong::ShowInfoFor(showInfoOn, label, m_position.Song().SongInfoShown);
}

std::optional<QString> PagesAhead::PartText(const SongParts& parts, const QString& label) {
    // A label in both rows is projected from the chorus and bridge row last.
    std::optional<QString> text;
    for (Row row : {Row::Verses, Row::Refrains}) {
        const QStringList& labels = parts.Labels(row);
        const QStringList& texts = parts.Texts(row);
        for (qsizetype i = 0; i < labels.size() && i < texts.size(); ++i)
            if (PagesAheadSameLabel(labels[i], label) && !texts[i].isEmpty())
                text = texts[i];
    }
    return text;
}

void PagesAhead::ForecastPages() {
    if (m_held > 0)
        return;
    using Forecast = clsProjector::PageForecast;
    clsProjector& projector = m_engines.Engine();
    const QString& showInfoOn = m_position.Song().Fields.ShowInfoOn;
    std::vector<Forecast> pages;
    const auto part = [&](int index) {
        const QString label = m_position.Song().Order.Label(index);
        const std::optional<QString> text = PartText(m_position.Song().Parts, label);
        if (!text)
            return;
        Forecast page;
        page.Text = *text;
        page.Song = m_position.Song().InfoFields();
        page.ShowInfo = ShowInfoForPart(label, showInfoOn);
        pages.push_back(page);
    };
    // The page steps the buttons allow now, with the page and part steps'
    // own rules for the song information.
    const int piece = projector.CurrentPiece();
    if (m_view.Enabled(Button::NextSub) && piece >= 1 && piece < projector.ScreenCount()) {
        Forecast page;
        page.Page = piece + 1;
        page.ShowInfo = PagesAheadSameLabel(showInfoOn, QStringLiteral("All"));
        pages.push_back(page);
    }
    if (m_position.Song().SongSelected &&
        m_position.Song().NextTextIndex < m_position.Song().Order.Count())
        part(m_position.Song().NextTextIndex + 1);
    if (const std::optional<Forecast> next = NextQueueSongPage())
        pages.push_back(*next);
    if (m_view.Enabled(Button::PrevSub) && piece > 1) {
        Forecast page;
        page.Page = piece - 1;
        page.ShowInfo = PartNavigation::ShowInfoOnPreviousPage(
            !projector.ShowingSpontaneousText() && !projector.ShowingBibleVerse(),
            ShowInfoForPart(m_position.Song().DisplayedText, showInfoOn), piece, showInfoOn);
        pages.push_back(page);
    }
    if (m_position.Song().SongSelected && m_position.Song().NextTextIndex > 1)
        part(m_position.Song().NextTextIndex - 1);
    LiveOutput::Of(projector).ForecastPages(pages);
    DecodePicturesAhead();
}

void PagesAhead::PictureDraggedOver(const QString& path) {
    if (path == m_dragged)
        return;
    m_dragged = path;
    DecodePicturesAhead();
}

QString PagesAhead::NextQueueCode() const {
    // The place as the queue list shows it.
    const QueuePlace queue(m_queueItems.Codes().mid(0, m_view.QueueCount()),
                           m_view.QueueSelected());
    const int next = queue.Selected() + 1;
    return queue.HasNext() ? m_queueItems.Codes().value(next - 1) : QString();
}

void PagesAhead::DecodePicturesAhead() {
    const QString code = NextQueueCode();
    clsProjector& projector = m_engines.Engine();
    const QSize screen = LiveOutput::Of(projector).Picture().size();
    std::vector<FittedAhead> pictures;
    // A hand over the mini view is about to drop: the likeliest of all. A
    // dropped picture at least as large as the mini view (a camera's) is
    // sketched from the projector's; a smaller one is quickly read.
    if (!m_dragged.isEmpty())
        pictures.push_back({m_dragged, screen, true});
    const bool pictureNext = !code.isEmpty() && !QueuePlace::IsSong(code) &&
                             QueItemCode::KindOf(code) == QueItemCode::Picture;
    if (pictureNext) {
        // As the queued picture's step draws it: fitted and enlarged on the
        // projector, fitted on the mini view's sketch.
        const QString path = QueItemCode::PathOf(code);
        pictures.push_back({path, screen, true});
        pictures.push_back({path, ConsolePictures::SketchSize(m_view), false});
    }
    LiveOutput::Of(projector).PrepareCanvas(pictureNext || !m_dragged.isEmpty());
    // The logo, at hand at any moment, stretched over both; once shown it
    // stays decoded among the pictures shown.
    const QString logo = clsOptions::Instance().Misc.LogoFilename;
    pictures.push_back({logo, screen, false, true});
    // (The engine's MiniView() would make the box; the scene's only tells.)
    if (const PreviewBox* mini = std::as_const(projector.Scene()).MiniView())
        pictures.push_back({logo, mini->Image().size(), false, true});
    DecodeFittedAhead(pictures);
}

std::optional<clsProjector::PageForecast> PagesAhead::NextQueueSongPage() {
    const QString code = NextQueueCode();
    if (code.isEmpty() || !QueuePlace::IsSong(code))
        return std::nullopt;
    if (code != m_nextQueueCode) {
        m_nextQueueCode = code;
        m_nextQueuePage.reset();
        // The song as opening it makes it the current song: its play order
        // from the start, its song information not yet shown.
        if (const std::optional<SongRecord> record =
                m_loading.ReadSongQuietly(qint64(QueItemCode::NumericValue(code)))) {
            ConsoleSong song;
            song.Load(*record, clsOptions::Instance().Misc.TransitionDefaultSong);
            const QString label = song.Order.Label(1);
            if (const std::optional<QString> text = PartText(song.Parts, label)) {
                clsProjector::PageForecast page;
                page.Text = *text;
                page.Song = song.InfoFields();
                page.ShowInfo = song.ShowInfoFor(label);
                m_nextQueuePage = page;
            }
        }
    }
    return m_nextQueuePage;
}
