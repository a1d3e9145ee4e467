#include "console/MacroEvent.h"

#include "console/MacroActions.h"
#include "core/PathsAndLines.h"
#include "core/QueuedFileLaunch.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"

#include <cmath>

namespace {

bool EventBegins(const QString& text, const char* start) {
    return text.startsWith(QLatin1String(start), Qt::CaseInsensitive);
}
bool EventIs(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
// The number at the start of a text, as the macro's numbers are written
// (a leading blank is ignored); nothing when there is none or it is huge.
std::optional<int> EventNumber(const QString& text) {
    const double d = SettingsFileReader::NumberAtStart(text);
    if (!std::isfinite(d) || std::fabs(d) > 1e9)
        return std::nullopt;
    return int(SettingsFileReader::RoundHalfEven(d));
}
const int kMacroPlayOrderEntries = 100;

} // namespace

std::optional<QString> MacroEvent::LaunchedPath(const QString& event) {
    if (EventBegins(event, "Powe"))
        return event.mid(EventBegins(event, "Powerpoint pri") ? 19 : 21);
    if (EventBegins(event, "Laun"))
        return event.mid(EventBegins(event, "Launch other pri") ? 21 : 24);
    return std::nullopt;
}

void MacroEvent::ReportError(int number, const QString& description) {
    Services::prompter().MsgBox(
        QStringLiteral("An error occurred while playing the macro. Error: ") +
            QString::number(number) + QStringLiteral(". ") + description,
        vbInformation, QStringLiteral("Macro error"));
}

bool MacroEvent::Play(const QString& event, MacroActions& a) {
    if (EventBegins(event, "Vers")) {
        a.ProjectPart(SongParts::Row::Verses, event);
    } else if (EventBegins(event, "Chor") || EventBegins(event, "Brid")) {
        a.ProjectPart(SongParts::Row::Refrains, event);
    } else if (EventBegins(event, "Show")) {
        if (EventIs(event, "Show logo"))
            a.ShowLogo();
        else
            a.ShowPicture(event.mid(13));
    } else if (EventBegins(event, "Clea")) {
        if (EventIs(event, "Clear all"))
            a.ClearAll();
        else
            a.ClearWords();
    } else if (EventBegins(event, "Queu")) {
        const std::optional<int> n = EventNumber(event.mid(11));
        if (!n || !a.OpenQueueItem(*n)) {
            Services::prompter().MsgBox(
                QStringLiteral("An error occurred trying to read the queue list. The queue list "
                               "for this macro has not been loaded or is no longer compatible "
                               "with this macro. Load the proper queue list and try again, or "
                               "re-record the macro."),
                vbInformation, QStringLiteral("Queue list access error"));
            a.PressEscape();
            return false;
        }
    } else if (EventBegins(event, "Song")) {
        if (!a.OpenListSong(event.mid(10))) {
            Services::prompter().MsgBox(
                QStringLiteral("An error occurred trying to read the song list. The song list "
                               "for this macro has not been loaded or is no longer compatible "
                               "with this macro. Load the proper song list and try again, or "
                               "re-record the macro."),
                vbInformation, QStringLiteral("Song list access error"));
            a.PressEscape();
            return false;
        }
    } else if (EventBegins(event, "Free")) {
        a.Freeze();
    } else if (EventBegins(event, "Prev")) {
        if (EventIs(event, "Previous full"))
            a.PreviousFull();
        else
            a.PreviousSub();
    } else if (EventBegins(event, "Next")) {
        if (EventIs(event, "Next full"))
            a.NextFull();
        else
            a.NextSub();
    } else if (EventBegins(event, "Bibl")) {
        // The verse window's options file shares the first letters.
        if (EventBegins(event, "Bible verse display settings "))
            a.LoadVerseDisplaySettings(event.mid(29));
        else
            a.ProjectBibleVerse(DecodeFromLine(event.mid(19)));
    } else if (EventBegins(event, "Spon")) {
        a.ProjectSpontaneous(DecodeFromLine(event.mid(12)));
    } else if (EventBegins(event, "Proj")) {
        a.ToggleProjectorWindow();
    } else if (EventBegins(event, "Powe")) {
        const QString path = *LaunchedPath(event);
        if (EventBegins(event, "Powerpoint pri")) {
            if (!a.LaunchPrimary(path))
                QueuedFileLaunch::ReportLaunchFailure(path);
        } else {
            a.LaunchPresentationOnProjector(path);
        }
    } else if (EventBegins(event, "Laun")) {
        const QString path = *LaunchedPath(event);
        if (EventBegins(event, "Launch other pri"))
            a.LaunchPrimary(path);
        else
            a.LaunchOtherOnProjector(path);
    } else if (EventBegins(event, "Play")) {
        const std::optional<int> n = EventNumber(event.mid(11));
        if (!n || *n < 0 || *n > kMacroPlayOrderEntries) {
            ReportError(9, QStringLiteral("Subscript out of range"));
            return false;
        }
        a.ClickPlayOrder(*n);
    } else if (EventBegins(event, "Soun")) {
        a.PlaySound(event.mid(6));
    } else if (EventBegins(event, "Stop")) {
        a.StopSound();
    } else if (EventBegins(event, "Mess")) {
        const qsizetype blank = event.indexOf(QLatin1Char(' '), 8);
        const QString seconds = blank < 0 ? event.mid(8) : event.mid(8, blank - 8);
        const QString text = blank < 0 ? QString() : event.mid(blank + 1);
        a.ShowMessage(seconds, DecodeFromLine(text));
    } else if (EventBegins(event, "NoMe")) {
        a.RemoveMessage();
    } else if (EventBegins(event, "LVid")) {
        a.OpenVideo(event.mid(7));
    } else if (EventBegins(event, "PVid")) {
        a.PlayPauseVideo();
    } else if (EventBegins(event, "CVid")) {
        a.CloseVideo();
    }
    // "Flash", "NFlash", "Pause" and anything else: nothing.
    return true;
}
