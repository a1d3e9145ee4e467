#include "queue/QueSongList.h"

#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "songs/ListedSongs.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString ValueText(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}
} // namespace

void QueSongList::Clear() {
    titles.clear();
    recordIds.clear();
    numbers.clear();
    cut = false;
}

void QueSongList::FillAll(const QString& songFile) {
    Clear();
    SongFile file;
    file.Open(songFile, DbConnection::ReadOnly);
    const DbTable songs = file.Songs(DbTable::StoredOrder);
    const ListedSongs listed = ListedSongs::Read(
        songs, {SongFileLayout::Title, SongFileLayout::RecordId, SongFileLayout::SongNumber});
    if (listed.Rows().isEmpty())
        throw DbError(QStringLiteral("The song file holds no song."));
    titles.reserve(listed.Rows().size());
    recordIds.reserve(listed.Rows().size());
    numbers.reserve(listed.Rows().size());
    for (const QVariantList& song : listed.Rows()) {
        titles << ValueText(song[0]);
        const double id = RecordIdValue(song[1]);
        recordIds << (id < 0 ? QString::number(qint64(id))
                             : QLatin1Char(' ') + QString::number(qint64(id)));
        numbers << SongNumberOf(ValueText(song[2]));
    }
    cut = listed.Cut();
}

void QueSongList::FillCategory(const QString& songFile, const QString& category) {
    Clear();
    SongFile file;
    file.Open(songFile, DbConnection::ReadOnly);
    const DbTable songs = file.Songs(DbTable::StoredOrder);
    const ListedSongs listed =
        ListedSongs::Read(songs,
                          {SongFileLayout::Title, SongFileLayout::RecordId,
                           SongFileLayout::SongNumber, SongFileLayout::Category},
                          [&category](const QVariantList& song) {
                              return CategoryMatches(category, ValueText(song[3]));
                          });
    for (const QVariantList& song : listed.Rows()) {
        titles << ValueText(song[0]);
        recordIds << ValueText(song[1]);
        numbers << SongNumberOf(ValueText(song[2]));
    }
    cut = listed.Cut();
}

QString QueSongList::SongNumberOf(const QString& field) {
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    return colon < 0 ? field : field.left(colon);
}

QString QueSongList::SongView(const SongRecord& song) {
    using L = SongFileLayout;
    QString text;
    const QString number = song.Text(L::SongNumber);
    const qsizetype colon = number.indexOf(QLatin1Char(':'));
    if (!number.isEmpty())
        text += colon < 0 ? number + QStringLiteral("  ") : number.left(colon) + QLatin1Char(' ');
    text += song.Text(L::Title);
    if (const QString key = song.Text(L::Key); !key.isEmpty())
        text += QStringLiteral("  (") + key + QLatin1Char(')');
    if (const QString category = song.Text(L::Category); !category.isEmpty())
        text += CRLF + category;
    if (const QString author = song.Text(L::Author); !author.isEmpty())
        text += CRLF + QStringLiteral("By: ") + author;
    text += CRLF + CRLF;
    const auto part = [&](const QString& label, int n, int field) {
        if (const QString lyrics = song.Text(field); !lyrics.isEmpty())
            text += label + QLatin1Char(' ') + QString::number(n) + CRLF + lyrics + CRLF + CRLF;
    };
    for (int n = 1; n <= L::Verses; ++n)
        part(QStringLiteral("Verse"), n, L::Verse(n));
    for (int n = 1; n <= L::Choruses; ++n) {
        part(QStringLiteral("Chorus"), n, L::Chorus(n));
        part(QStringLiteral("Bridge"), n, L::Bridge(n));
    }
    text += CRLF;
    if (const QString year = song.Text(L::Copyright); !year.isEmpty())
        text += QStringLiteral("Copyright ") + year;
    if (const QString publisher = song.Text(L::Publisher); !publisher.isEmpty())
        text += QLatin1Char(' ') + publisher;
    return text;
}

bool QueSongList::CategoryEntries(const QString& songFile, const QString& templateFile,
                                  QStringList* entries) {
    // A category object of its own: the program's one tells the song
    // editor's menus whenever it loads.
    clsCategories categories;
    categories.SetFileName(clsCategories::CategoryFileOf(songFile));
    bool loaded = categories.LoadCategories();
    if (!loaded) {
        categories.SetFileName(templateFile);
        loaded = categories.LoadCategories();
    }
    entries->clear();
    *entries << AllSongs();
    if (!loaded)
        return false;
    const auto text = [&categories](int index) {
        categories.SetCategoryIndex(index);
        return categories.Category();
    };
    for (int k = 0; k < categories.CategoryCount(); ++k) {
        const QString name = text(6 * k);
        if (name == clsCategories::NotDefined())
            continue;
        *entries << name;
        for (int i = 1; i <= 5; ++i)
            if (const QString sub = text(6 * k + i); sub != clsCategories::NotDefined())
                *entries << QStringLiteral("  ") + name + QStringLiteral(" : ") + sub;
    }
    return true;
}
