/*
 * Decides how the page buttons, the song information and the play order window stand after a step,
 * from the arguments alone; no state is kept between calls.
 */
#include "console/PartNavigation.h"

namespace {
bool IsAll(const QString& showInfoOn) {
    return showInfoOn.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}
} // namespace

PartNavigation::ButtonState PartNavigation::NextPageAfterNextPart(bool lastPiece,
                                                                  const QueuePlace& queue,
                                                                  bool queueFocused,
                                                                  bool slideshow) {
    if (lastPiece)
        return ButtonState::Disabled;
    if (!queue.Active())
        return ButtonState::Enabled;
    const QString code = queue.SelectedCode();
    // Kept needs both an item that is neither song nor verse and one of the two flags; without a
    // flag such an item still gives Enabled.
    if (!QueuePlace::IsSong(code) && !QueuePlace::IsVerse(code) && (queueFocused || slideshow))
        return ButtonState::Kept;
    return ButtonState::Enabled;
}

bool PartNavigation::NextPageEnabledAfterPreviousPart(bool lastPiece, const QueuePlace& queue) {
    if (lastPiece)
        return false;
    // Only IsSong is asked here, without the IsVerse exception NextPageAfterNextPart makes.
    return !(queue.Active() && !QueuePlace::IsSong(queue.SelectedCode()));
}

bool PartNavigation::ShowInfoOnPreviousPage(bool songText, bool partCarriesInfo, int currentPiece,
                                            const QString& showInfoOn) {
    // A currentPiece of 2 is the step back to page 1; at 3 the information goes along only under
    // "All".
    return songText && partCarriesInfo && (currentPiece == 2 || IsAll(showInfoOn));
}

PartNavigation::Mark PartNavigation::PlayOrderMark(bool songSelected, const QString& playOrderField,
                                                   int nextTextIndex) {
    // Index -1 marks no entry, since a placeholder has none.
    if (!songSelected)
        return {QStringLiteral("No song\r\n"), -1};
    if (playOrderField.isEmpty())
        return {QStringLiteral("Not defined\r\n"), -1};
    return {playOrderField, nextTextIndex};
}
