/*
 * Splits a queue code into a kind, a path and a verse flag on construction; the answers about that
 * item are then worked out from these without changing them. The rules that depend only on modes,
 * window state or list positions are static and need no item. No message is shown here: title and
 * text go back to the caller. WhatToDo ignores the modes and names an action even for an item that
 * Refusal turns away, so Refusal has to be asked first. VerseText alone reaches outside the values
 * it is given, by moving the queue's current index.
 */
#include "console/QueueItemOpening.h"

#include "core/BibleVerseTexts.h"
#include "core/PathsAndLines.h"
#include "platform/PictureLimits.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

namespace {
using Message = QueueItemOpening::Message;

Message PowerPointInRS232() {
    return {QStringLiteral("Powerpoint support not available in RS232 flash-freeze mode"),
            QStringLiteral("Powerpoint slideshows cannot be shown in RS232 flash-freeze mode. Try "
                           "using Slideshow mode.")};
}
Message LaunchInRS232() {
    return {QStringLiteral("Launch other not available in RS232 flash-freeze mode"),
            QStringLiteral("Launch other feature cannot not supported in RS232 flash-freeze mode. "
                           "Try using Slideshow mode.")};
}
Message VideoInRS232() {
    return {
        QStringLiteral("Video clips not available in RS232 flash-freeze mode"),
        QStringLiteral(
            "Video clips cannot be shown in RS232 flash-freeze mode. Try using Slideshow mode.")};
}
Message FlashInRS232() {
    return {QStringLiteral("Shockwave/Flash not available in RS232 flash-freeze mode"),
            QStringLiteral("Shockwave/Flash files cannot be shown in RS232 flash-freeze mode. Try "
                           "using Slideshow mode.")};
}
// The text is read as Latin-1, so a literal passed here must keep to those characters.
Message NoMacroSupport(const char* text) {
    return {QStringLiteral("No macro support"), QString::fromLatin1(text)};
}
} // namespace

// The verse flag comes from the "-7" prefix of the code itself. For "-7 3" the first two
// characters are dropped and the path becomes " 3", blank included; a bare "-7" leaves it empty.
QueueItemOpening::QueueItemOpening(const QString& code)
    : m_kind(QueItemCode::KindOf(code)), m_path(QueItemCode::PathOf(code)),
      m_verse(code.startsWith(QLatin1String("-7"))) {
    // A verse code's rest is its slot (" 3"); PathOf would take a slot
    // beginning with 0 or 1 for the second digit of a kind.
    if (m_verse)
        m_path = code.mid(2);
}

bool QueueItemOpening::HeldBySlideshow(const Modes& modes) {
    return modes.Slideshow && modes.Frozen && modes.SlideshowWindowWasFrozen;
}

Message QueueItemOpening::MissingFile() const {
    return {QStringLiteral("File not found!"),
            QStringLiteral("Queue list item: ") + m_path + QStringLiteral(" not found.")};
}

Message QueueItemOpening::UnusableFile(const QString& why) const {
    return {QStringLiteral("File not usable!"), QStringLiteral("Queue list item: ") + m_path +
                                                    QStringLiteral(" cannot be used.\r\n") + why};
}

// An empty reason adds no line of its own, so the text then runs straight from the path sentence
// to the closing hint.
Message QueueItemOpening::UnreadablePicture(const QString& why) const {
    return {QStringLiteral("Picture not readable!"),
            QStringLiteral("Queue list item: ") + m_path +
                QStringLiteral(" cannot be read as a picture.\r\n") +
                (why.isEmpty() ? QString() : why + QStringLiteral("\r\n")) +
                QStringLiteral("It may be damaged, or of a kind this computer cannot show.")};
}

Message QueueItemOpening::TooLargePicture() const {
    return {QStringLiteral("Picture too large!"),
            QStringLiteral("Queue list item: ") + m_path +
                QStringLiteral(" is too large to be shown.\r\n") + PictureLimits::LimitsText()};
}

Message QueueItemOpening::PictureNotShown() const {
    return {QStringLiteral("Error showing picture!"),
            QStringLiteral("Queue list item: ") + m_path +
                QStringLiteral(" could not be shown on the projector.\r\nThe projector still "
                               "shows what it showed before.")};
}

// A verse item's path holds just its slot, which would mean nothing in a caption.
QString QueueItemOpening::Caption(const QString& listText) const {
    return m_verse ? listText : FileNameOfPath(m_path);
}

// Positions count from 1: item 1 of 5 gives off and on, item 5 of 5 on and off, and a single item
// turns both off. Neither number is range-checked.
QueueItemOpening::QueueButtons QueueItemOpening::ButtonsAt(int position, int count) {
    return {position != 1, position != count};
}

std::optional<Message> QueueItemOpening::Refusal(const Modes& modes) const {
    if (modes.RS232Freeze) {
        switch (m_kind) {
        case QueItemCode::PowerPointImport:
        case QueItemCode::PowerPointPrimary:
        case QueItemCode::PowerPointProjector:
            return PowerPointInRS232();
        case QueItemCode::OtherPrimary:
        case QueItemCode::OtherProjector:
            return LaunchInRS232();
        case QueItemCode::Video:
            return VideoInRS232();
        case QueItemCode::Flash:
            return FlashInRS232();
        // Pictures, sounds and verses pass this mode but still go through the macro check below.
        default:
            break;
        }
    }
    // Reached in RS-232 mode only by kinds not refused above, so a presentation import with both
    // modes on gets the RS-232 message.
    if (modes.RecordingMacro) {
        if (m_kind == QueItemCode::PowerPointImport)
            return NoMacroSupport("Powerpoint import not supported in macros.");
        if (m_kind == QueItemCode::Flash)
            return NoMacroSupport("Shockwave/Flash not supported in macros.");
    }
    return std::nullopt;
}

QueueItemOpening::Action QueueItemOpening::WhatToDo() const {
    switch (m_kind) {
    case QueItemCode::PowerPointImport:
    case QueItemCode::PowerPointPrimary:
    case QueItemCode::PowerPointProjector:
        return Action::PowerPoint;
    case QueItemCode::OtherPrimary:
        return Action::LaunchOnPrimary;
    case QueItemCode::Picture:
        return Action::Picture;
    case QueItemCode::OtherProjector:
        return Action::LaunchOnProjector;
    case QueItemCode::BibleVerse:
        return Action::BibleVerse;
    case QueItemCode::Video:
        return Action::Video;
    case QueItemCode::Audio:
        return Action::Sound;
    case QueItemCode::Flash:
        return Action::Flash;
    default:
        return Action::Nothing;
    }
}

// Pictures, sounds and Flash items are left out, as is a kind with no action.
bool QueueItemOpening::RefreshesMiniView() const {
    const Action action = WhatToDo();
    return action == Action::PowerPoint || action == Action::LaunchOnPrimary ||
           action == Action::LaunchOnProjector || action == Action::BibleVerse ||
           action == Action::Video;
}

QueueItemOpening::Owner QueueItemOpening::OwnerFor(bool slideshowWindowVisible) {
    return slideshowWindowVisible ? Owner::SlideshowWindow : Owner::Console;
}

bool QueueItemOpening::ShowsHourglass(bool macroPlaying, bool slideshow,
                                      bool slideshowWindowVisible) {
    return !macroPlaying && (!slideshow || slideshowWindowVisible);
}

// A projector already frozen is left alone. Frozen must be read after the picture went up, since
// the answer is about the state at that moment.
bool QueueItemOpening::FlashFreezeAfterPicture(const Modes& modes) {
    return modes.RS232Freeze && !modes.Frozen;
}

QString QueueItemOpening::VerseText(clsQue& que, int position, const QString& code) {
    if (position >= 1 && position <= que.QueCount()) {
        // The model counts from 0, so list position 3 selects index 2. The index stays there after
        // the call. The range check comes first, which also keeps an emptied model from being
        // indexed.
        que.SetQueIndex(qint16(position - 1));
        if (que.Text().startsWith(QLatin1Char('*')))
            return que.RecordID();
    }
    // Also reached when the model's item does not start with "*", the mark of a verse. A slot
    // outside the valid range gives an empty text.
    const int slot = QueItemCode::VerseSlot(code);
    return BibleVerseTexts::ValidSlot(slot) ? BibleVerseTexts::Text(slot) : QString();
}
