#pragma once

#include <QString>
#include <memory>

// What the song search window hands a chosen song to: the window or console
// that opened it (the song editor, the queue list editor or the live
// console), which takes the song in its own way. The opener hands itself to
// the search as it opens it; the search holds on to it only while it lives.
class SearchedSongReceiver {
public:
    SearchedSongReceiver() = default;
    virtual ~SearchedSongReceiver() = default;
    SearchedSongReceiver(const SearchedSongReceiver&) = delete;
    SearchedSongReceiver& operator=(const SearchedSongReceiver&) = delete;

    // The song of recordId (compared as a number), titled title in the
    // searched song file. A song the receiver does not hold is not taken.
    virtual void TakeSearchedSong(const QString& title, const QString& recordId) = 0;

    // Expires as the receiver goes: whoever keeps the receiver for later
    // looks here before calling it.
    std::weak_ptr<const void> Lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};
