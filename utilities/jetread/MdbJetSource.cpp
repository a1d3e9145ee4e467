#include "utilities/jetread/MdbJetSource.h"

#include <QFileInfo>

#include <mdbtools.h>

#include <vector>

namespace {
// Lyric texts are memo fields; a bound value longer than the bind size is cut,
// so the size leaves room for the longest song part anyone types.
constexpr size_t kBindSize = 64 * 1024;

struct TableDefCloser {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using TableDefPtr = std::unique_ptr<MdbTableDef, TableDefCloser>;

MdbCatalogEntry* FindTable(MdbHandle* mdb, const QString& name) {
    if (!mdb->catalog)
        return nullptr;
    const QByteArray wanted = name.toUtf8();
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && wanted == entry->object_name)
            return entry;
    }
    return nullptr;
}

TableDefPtr ReadTable(MdbHandle* mdb, const QString& name) {
    MdbCatalogEntry* entry = FindTable(mdb, name);
    if (!entry)
        return nullptr;
    TableDefPtr table(mdb_read_table(entry));
    // A damaged file can give a table an empty usage map, which libmdb
    // keeps as a null pointer and reads through when it fetches rows.
    if (!table || !table->usage_map || table->map_sz == 0 || !mdb_read_columns(table.get()))
        return nullptr;
    return table;
}

// libmdb reads the catalogue through the same row fetch, without looking at
// the catalogue table's usage map first: it is looked at here.
bool CatalogReadable(MdbHandle* mdb) {
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    TableDefPtr table(mdb_read_table(&catalog));
    return table && table->usage_map && table->map_sz > 0;
}

// Reads the catalogue of a freshly opened handle; closes it and gives null
// when the file holds none.
MdbHandle* Prepared(MdbHandle* mdb) {
    if (!mdb)
        return nullptr;
    if (!CatalogReadable(mdb) || !mdb_read_catalog(mdb, MDB_TABLE) || !mdb->catalog) {
        mdb_close(mdb);
        return nullptr;
    }
    mdb_set_bind_size(mdb, kBindSize);
    // Dates and times as ISO texts, whatever the locale, so readers can
    // take them apart (the default follows the locale's own form).
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(mdb, "%Y-%m-%d");
    return mdb;
}
} // namespace

struct MdbJetSource::Database {
    MdbHandle* handle = nullptr;
    QByteArray bytes;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        if (handle)
            mdb_close(handle);
    }
};

MdbJetSource::MdbJetSource(std::unique_ptr<Database> database) : m_db(std::move(database)) {}

MdbJetSource::~MdbJetSource() = default;

std::unique_ptr<MdbJetSource> MdbJetSource::OpenFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return nullptr;
    MdbHandle* mdb = Prepared(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        return nullptr;
    auto db = std::make_unique<Database>();
    db->handle = mdb;
    return std::unique_ptr<MdbJetSource>(new MdbJetSource(std::move(db)));
}

std::unique_ptr<MdbJetSource> MdbJetSource::OpenBytes(const QByteArray& bytes) {
    auto db = std::make_unique<Database>();
    db->bytes = bytes;
    db->bytes.detach();
    db->handle = Prepared(mdb_open_buffer(db->bytes.data(), size_t(db->bytes.size()), MDB_NOFLAGS));
    if (!db->handle)
        return nullptr;
    return std::unique_ptr<MdbJetSource>(new MdbJetSource(std::move(db)));
}

QStringList MdbJetSource::Tables() const {
    QStringList names;
    for (guint i = 0; i < m_db->handle->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_db->handle->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names << QString::fromUtf8(entry->object_name);
    }
    return names;
}

std::optional<QStringList> MdbJetSource::Fields(const QString& table) const {
    TableDefPtr def = ReadTable(m_db->handle, table);
    if (!def)
        return std::nullopt;
    QStringList names;
    for (guint i = 0; i < def->columns->len; ++i)
        names << QString::fromUtf8(
            static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i))->name);
    return names;
}

QStringList MdbJetSource::Indexes(const QString& table) const {
    TableDefPtr def = ReadTable(m_db->handle, table);
    QStringList names;
    if (!def || !mdb_read_indices(def.get()) || !def->indices)
        return names;
    for (guint i = 0; i < def->indices->len; ++i)
        names << QString::fromUtf8(
            static_cast<MdbIndex*>(g_ptr_array_index(def->indices, i))->name);
    return names;
}

std::optional<QList<QVariantList>> MdbJetSource::Rows(const QString& table) const {
    TableDefPtr def = ReadTable(m_db->handle, table);
    if (!def)
        return std::nullopt;
    const int columns = int(def->columns->len);
    std::vector<std::vector<char>> buffers(size_t(columns), std::vector<char>(kBindSize + 1));
    std::vector<int> lengths(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        if (mdb_bind_column(def.get(), c + 1, buffers[size_t(c)].data(), &lengths[size_t(c)]) < 0)
            return std::nullopt;
    }
    mdb_rewind_table(def.get());
    QList<QVariantList> rows;
    while (mdb_fetch_row(def.get())) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const int len = lengths[size_t(c)];
            if (len <= 0)
                row << QVariant();
            else
                row << QString::fromUtf8(buffers[size_t(c)].data(), qMin(len, int(kBindSize)));
        }
        rows << row;
    }
    return rows;
}
