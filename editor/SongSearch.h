#pragma once

#include "editor/SearchResults.h"
#include "platform/ShownText.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;
class SearchedSongReceiver;

// The song search window's rules without its window: the song file searched
// and the receiver the chosen song goes back to (both set by the opener), the
// songs found with their record IDs and song numbers, the preview, which
// buttons are enabled, and the steps Search, Preview, Select, Print list and
// Clear. The song file is opened read only for each step and closed at its
// end. Every question goes through the prompter.
class SongSearch {
public:
    // --- set by the opener
    // The opener that Select hands the song to; none (nullptr) takes no
    // song, nor does a receiver that has gone since.
    void HandSongsTo(SearchedSongReceiver* receiver);
    // The receiver while it lives, else nullptr.
    SearchedSongReceiver* Receiver() const;
    // The song file searched; "" stands for the song editor's working copy
    // until the first activation puts its path in.
    QString SearchSongFileName;

    // --- what the window shows
    SearchResults Results;
    // The chosen song as the preview shows it: read for showing and cut to
    // what a box shows, however long its parts.
    ShownText Preview;
    bool SelectEnabled = false;
    bool PrintEnabled = false;
    // The phrase and key of the last search, as typed: the printout's
    // heading names them, and the list it rebuilds is theirs, whatever the
    // boxes hold since.
    QString SearchedPhrase;
    QString SearchedKey;

    // The caption, "Search songs in: " and the file name.
    QString Caption() const;
    // Each activation: an empty file name becomes the working copy's path
    // (after the caption was taken, so it still reads "Search songs in: "
    // alone the first time).
    void Activate();

    // Lists the songs that match, in title order. A song file that cannot be
    // read is reported and gives an empty list.
    void Search(const QString& phrase, const QString& key);
    // Shows result row in the preview and enables Select. A song no longer
    // in the file, or a file that cannot be read, is reported and leaves the
    // preview empty; a song the preview shows cut is said to be.
    void PreviewResult(int row);
    // Hands result row to the receiver, while it lives.
    void Select(int row) const;
    // Empties the result list and the preview; Select and Print list off.
    void Clear();

    // The printout's lines for one copy: the heading, then one line for each
    // result, in list order or ordered by song number. std::nullopt after
    // reporting a song file that cannot be read or a listed song no longer
    // in it.
    std::optional<QStringList> PrintoutLines(bool byNumber) const;
    // "Print list": asks for the order and the copies and prints each copy
    // as its own job; after a printout by number the list is built again by
    // the last search. The number of copies printed.
    int PrintResults(QWidget* dialogOwner);

    static QString WorkingCopyPath();

private:
    void ReportUnreadable() const;
    void ReportMissingSong() const;

    SearchedSongReceiver* m_receiver = nullptr;
    std::weak_ptr<const void> m_receiverLifetime;
};
