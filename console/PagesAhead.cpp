#include "console/PagesAhead.h"

#include "console/ConsoleSong.h"
#include "console/LiveConsole.h"
#include "console/PartNavigation.h"
#include "console/QueuePlace.h"
#include "console/SongLoading.h"
#include "live/LiveOutput.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongRecord.h"

#include <vector>

using Button = ConsoleView::Button;
using Row = SongParts::Row;

namespace {
bool PagesAheadSameLabel(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

PagesAhead::PagesAhead(LiveConsole& console) : m_console(console) {}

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
    LiveConsole& c = m_console;
    using Forecast = clsProjector::PageForecast;
    clsProjector& projector = c.Engine();
    const QString& showInfoOn = c.Position().Song().Fields.ShowInfoOn;
    std::vector<Forecast> pages;
    const auto part = [&](int index) {
        const QString label = c.Position().Song().Order.Label(index);
        const std::optional<QString> text = PartText(c.Position().Song().Parts, label);
        if (!text)
            return;
        Forecast page;
        page.Text = *text;
        page.Song = c.Position().Song().InfoFields();
        page.ShowInfo = c.ShowInfoForPart(label, showInfoOn);
        pages.push_back(page);
    };
    // The page steps the buttons allow now, with the page and part steps'
    // own rules for the song information.
    const int piece = projector.CurrentPiece();
    if (c.View().Enabled(Button::NextSub) && piece >= 1 && piece < projector.ScreenCount()) {
        Forecast page;
        page.Page = piece + 1;
        page.ShowInfo = PagesAheadSameLabel(showInfoOn, QStringLiteral("All"));
        pages.push_back(page);
    }
    if (c.Position().Song().SongSelected &&
        c.Position().Song().NextTextIndex < c.Position().Song().Order.Count())
        part(c.Position().Song().NextTextIndex + 1);
    if (const std::optional<Forecast> next = NextQueueSongPage())
        pages.push_back(*next);
    if (c.View().Enabled(Button::PrevSub) && piece > 1) {
        Forecast page;
        page.Page = piece - 1;
        page.ShowInfo = PartNavigation::ShowInfoOnPreviousPage(
            !projector.ShowingSpontaneousText() && !projector.ShowingBibleVerse(),
            c.ShowInfoForPart(c.Position().Song().DisplayedText, showInfoOn), piece, showInfoOn);
        pages.push_back(page);
    }
    if (c.Position().Song().SongSelected && c.Position().Song().NextTextIndex > 1)
        part(c.Position().Song().NextTextIndex - 1);
    LiveOutput::Of(projector).ForecastPages(pages);
}

std::optional<clsProjector::PageForecast> PagesAhead::NextQueueSongPage() {
    LiveConsole& c = m_console;
    const QueuePlace queue = c.Queue();
    const int next = queue.Selected() + 1;
    const QString code = queue.HasNext() ? c.QueueList.Codes.value(next - 1) : QString();
    if (code.isEmpty() || !QueuePlace::IsSong(code))
        return std::nullopt;
    if (code != m_nextQueueCode) {
        m_nextQueueCode = code;
        m_nextQueuePage.reset();
        // The song as opening it makes it the current song: its play order
        // from the start, its song information not yet shown.
        if (const std::optional<SongRecord> record =
                c.Loading().ReadSongQuietly(qint64(QueItemCode::NumericValue(code)))) {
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
