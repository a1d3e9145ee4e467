#pragma once

#include "editor/IntegrityPreview.h"
#include "editor/IntegritySong.h"
#include "editor/IntegritySongList.h"
#include "tests/fuzz/FuzzHome.h"

// The Integrity import's readers over a Jet source, as its window uses them:
// the song list, then the preview and the song of the first twenty songs.
// For the targets that link the editor's Integrity readers.
namespace IntegrityReads {
inline void All(const JetSource& source) {
    const std::optional<IntegritySongList> list = IntegritySongList::Read(source);
    if (!list)
        return;
    FuzzHome::Require(list->titles.size() == list->ids.size(), "a title for each ID");
    for (qsizetype i = 0; i < list->ids.size() && i < 20; ++i) {
        IntegrityPreview::Text(source, list->titles.at(i), list->ids.at(i));
        if (const std::optional<IntegritySong> song = IntegritySong::Read(source, list->ids.at(i)))
            FuzzHome::Require(song->title.size() <= 50 && !song->title.isEmpty(),
                              "a title of 1 to 50 characters");
    }
}
} // namespace IntegrityReads
