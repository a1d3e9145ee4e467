#include "songs/SongSearchText.h"

#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <algorithm>
#include <future>
#include <mutex>

namespace {
// The first SongRecord::ShownFieldLength bytes of a field, ending on a
// character's first byte.
QByteArrayView UpToShownLength(QByteArrayView utf8) {
    if (utf8.size() <= SongRecord::ShownFieldLength)
        return utf8;
    qsizetype end = SongRecord::ShownFieldLength;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.first(end);
}

using L = SongFileLayout;

// The copy held and a read under way, shared by every search window.
struct SearchTextHeld {
    std::mutex lock;
    std::shared_ptr<const SongSearchText> copy;
    QString readingPath;
    std::shared_future<std::shared_ptr<const SongSearchText>> reading;
};

SearchTextHeld& HeldSearchText() {
    static SearchTextHeld held;
    return held;
}

bool IsAsciiText(QByteArrayView utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
}

// Lower case as a search compares: A to Z for plain ASCII, else every
// letter as QString lowers it.
void AppendLowered(std::string& to, QByteArrayView utf8) {
    if (IsAsciiText(utf8)) {
        for (char c : utf8)
            to.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        return;
    }
    const QByteArray lowered = QString::fromUtf8(utf8).toLower().toUtf8();
    to.append(lowered.constData(), size_t(lowered.size()));
}
} // namespace

QVector<int> SongSearchText::LyricFields() {
    QVector<int> fields;
    for (int field = L::Verse(1); field <= L::Bridge(L::Bridges); ++field)
        fields << field;
    return fields;
}

SongSearchText::Stamp SongSearchText::StampOf(const QString& path) {
    // The count first: a write of this process that lands in between then
    // leaves a stamp that the next look finds out of date.
    Stamp stamp;
    stamp.commits = DbConnection::CommitsSoFar();
    stamp.file = FileStamp::Of(path);
    return stamp;
}

std::shared_ptr<const SongSearchText> SongSearchText::Read(const QString& path) {
    auto copy = std::make_shared<SongSearchText>();
    copy->m_path = path;
    const Stamp before = StampOf(path);
    enum Column { Title, Author, RecordId, SongNumber, Key };
    QVector<int> fields = {L::Title, L::Author, L::RecordId, L::SongNumber, L::Key};
    fields += LyricFields();
    struct Row {
        Song song;
        std::string text;
    };
    std::vector<Row> rows;
    {
        SongFile file;
        file.Open(path, DbConnection::ReadOnly);
        const DbTable songs = file.Songs(DbTable::StoredOrder);
        rows.resize(size_t(songs.RecordCount()));
        // Empty fields are not visited: a song with every field empty stays
        // a row with empty texts.
        songs.VisitTexts(fields, [&rows](int at, int k, QByteArrayView whole) {
            Row& row = rows[size_t(at)];
            // Each field is searched as far as a window reads it, so that
            // the copy held stays within bounds whatever the file holds.
            const QByteArrayView utf8 = UpToShownLength(whole);
            switch (k) {
            case Title:
                row.song.title = QString::fromUtf8(utf8);
                break;
            case RecordId:
                row.song.recordId = QString::fromUtf8(utf8);
                return;
            case SongNumber:
                row.song.songNumber = QString::fromUtf8(utf8);
                return;
            case Key:
                AppendLowered(row.song.key, utf8);
                return;
            default:
                break;
            }
            AppendLowered(row.text, utf8);
            row.text.push_back('\0');
        });
    }
    // Title order as the "Song" index has it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.song.title.compare(b.song.title, Qt::CaseInsensitive) < 0;
    });
    size_t length = 0;
    for (const Row& row : rows)
        length += row.text.size();
    copy->m_text.reserve(length);
    copy->m_songs.reserve(qsizetype(rows.size()));
    for (Row& row : rows) {
        row.song.from = qsizetype(copy->m_text.size());
        copy->m_text += row.text;
        row.song.to = qsizetype(copy->m_text.size());
        copy->m_songs.append(std::move(row.song));
    }
    // A write committed while the file was read moved the counter: such a
    // copy answers this search, but is stamped so that the next reads again.
    copy->m_stamp = StampOf(path) == before ? before : Stamp{};
    return copy;
}

std::shared_ptr<const SongSearchText> SongSearchText::Current(const QString& path) {
    SearchTextHeld& held = HeldSearchText();
    std::shared_future<std::shared_ptr<const SongSearchText>> reading;
    {
        std::lock_guard<std::mutex> guard(held.lock);
        if (held.reading.valid() && held.readingPath == path)
            reading = held.reading;
    }
    if (reading.valid()) {
        try {
            std::shared_ptr<const SongSearchText> read = reading.get();
            std::lock_guard<std::mutex> guard(held.lock);
            held.copy = read;
        } catch (...) {
            // Read again below, where the failure is reported.
        }
        std::lock_guard<std::mutex> guard(held.lock);
        if (held.readingPath == path)
            held.reading = {};
    }
    const Stamp now = StampOf(path);
    {
        std::lock_guard<std::mutex> guard(held.lock);
        if (held.copy && held.copy->m_path == path && now.file.Readable() &&
            held.copy->m_stamp == now)
            return held.copy;
    }
    std::shared_ptr<const SongSearchText> read = Read(path);
    std::lock_guard<std::mutex> guard(held.lock);
    held.copy = read;
    return read;
}

void SongSearchText::Prefetch(const QString& path) {
    if (path.isEmpty())
        return;
    SearchTextHeld& held = HeldSearchText();
    const Stamp now = StampOf(path);
    std::lock_guard<std::mutex> guard(held.lock);
    if (held.copy && held.copy->m_path == path && now.file.Readable() && held.copy->m_stamp == now)
        return;
    if (held.reading.valid() && held.readingPath == path)
        return;
    held.readingPath = path;
    held.reading = std::async(std::launch::async, [path] { return Read(path); }).share();
}

void SongSearchText::Drop() {
    SearchTextHeld& held = HeldSearchText();
    std::shared_future<std::shared_ptr<const SongSearchText>> reading;
    {
        std::lock_guard<std::mutex> guard(held.lock);
        reading = held.reading;
        held.reading = {};
        held.readingPath.clear();
        held.copy.reset();
    }
    // A read under way ends before its window's memory goes.
    if (reading.valid())
        reading.wait();
}
