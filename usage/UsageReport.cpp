#include "usage/UsageReport.h"

#include "platform/DbTable.h"
#include "platform/SettingsFileReader.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "usage/UsageDates.h"
#include "usage/UsageRows.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {
enum Kind { Projected, Printed, Copied };

Kind KindOf(const QVariant& kind) {
    const QString text = kind.toString();
    if (text == QLatin1String("Copy to clipboard"))
        return Copied;
    if (text == QLatin1String("Printout"))
        return Printed;
    return Projected;
}

bool IsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// The text followed by blanks up to width characters (none when it is as wide).
QString Padded(const QString& text, int width) {
    const int blanks = width - UsageReport::Characters(text);
    return blanks > 0 ? text + QString(blanks, QLatin1Char(' ')) : text;
}

// The first width characters of a text, or the text padded to width.
QString Column(const QString& text, int width) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= width)
        return Padded(text, width);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), width);
}
} // namespace

int UsageReport::Characters(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

void UsageReport::Clear() {
    m_entries.clear();
    m_index.clear();
    m_partial = false;
    m_nameWidth = 0;
}

void UsageReport::ReadSongNumbers(DbConnection& db) {
    DbTable songs(db, SongFileLayout::SongTable(), DbTable::StoredOrder);
    const QList<QVariantList> fields =
        songs.FieldValues({SongFileLayout::Title, SongFileLayout::SongNumber});
    const QVariantList& titles = fields[0];
    const QVariantList& numbers = fields[1];
    m_numbers.clear();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        // The first song of a title is the one the report names.
        if (!IsNull(titles[i]) && !m_numbers.contains(titles[i].toString()))
            m_numbers.insert(titles[i].toString(), numbers.value(i));
    }
}

bool UsageReport::CCLINumberOf(const QVariant& songNumber, qint32* ccli) {
    const QString field = IsNull(songNumber) ? QString() : songNumber.toString();
    QString hymnal, number;
    SongRecord::SplitSongNumber(field, &hymnal, &number);
    if (!field.contains(QLatin1Char(':'))) {
        *ccli = -1;
        return true;
    }
    const double value =
        SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(number));
    if (!std::isfinite(value) || value < double(std::numeric_limits<qint32>::min()) ||
        value > double(std::numeric_limits<qint32>::max()))
        return false;
    *ccli = qint32(value);
    return true;
}

bool UsageReport::AddEntry(const QString& title, int kind) {
    const auto found = m_index.constFind(title);
    Entry* entry = nullptr;
    if (found != m_index.constEnd()) {
        entry = &m_entries[size_t(found.value())];
        // The counts are 16-bit, as the report has always kept them.
        if (entry->total == std::numeric_limits<qint16>::max())
            return false;
    } else {
        if (int(m_entries.size()) >= MaxSongs) {
            m_partial = true;
            return true;
        }
        Entry added;
        added.title = title;
        if (!CCLINumberOf(m_numbers.value(title), &added.ccli))
            return false;
        m_index.insert(title, int(m_entries.size()));
        m_entries.push_back(added);
        entry = &m_entries.back();
        m_nameWidth = std::max(m_nameWidth, Characters(title));
    }
    ++entry->total;
    switch (kind) {
    case Copied:
        ++entry->copied;
        break;
    case Printed:
        ++entry->printed;
        break;
    default:
        ++entry->projected;
        break;
    }
    return true;
}

bool UsageReport::Count(const UsageRows& rows, const QDate& begin, const QDate& end) {
    Clear();
    for (int i = 0; i < rows.Count(); ++i) {
        const std::optional<QDate> date =
            rows.hasDates ? UsageDates::StoredDate(rows.dates.value(i)) : std::nullopt;
        if (!date) {
            Clear();
            return false;
        }
        if (*date < begin || *date > end)
            continue;
        const QVariant& title = rows.titles[i];
        if (IsNull(title) || !rows.hasKinds) {
            Clear();
            return false;
        }
        const QString text = title.toString();
        if (text.isEmpty())
            continue;
        if (!AddEntry(text, KindOf(rows.kinds.value(i)))) {
            Clear();
            return false;
        }
    }
    return true;
}

void UsageReport::Sort() {
    // Exactly the exchange sort of the report's first versions: the order of
    // equal totals it gives is what users have always seen.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i; j < n; ++j)
            if (m_entries[i].total < m_entries[j].total)
                std::swap(m_entries[i], m_entries[j]);
    m_index.clear();
}

QString UsageReport::Text(const QDate& begin, const QDate& end, int minUsed) const {
    const int width = std::min(m_nameWidth, MaxNameWidth);
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Report period is from ") + UsageDates::ShortDate(begin) +
                   QStringLiteral(" to ") + UsageDates::ShortDate(end) + QLatin1Char('.') + crlf;
    text += crlf;
    text += QStringLiteral("Song:");
    if (width > 5)
        text += QString(width - 5, QLatin1Char(' '));
    text += QStringLiteral("CCLI#:  Projected:  Printed:  Copy/paste:     Total:") + crlf;
    text += crlf;
    for (const Entry& e : m_entries) {
        if (e.total <= minUsed)
            continue;
        QString line = Column(e.title, width) + QLatin1Char(' ');
        if (e.ccli < 1)
            line += QStringLiteral(" -       ");
        else
            line += Padded(QString::number(e.ccli) + QLatin1Char(' '), 9);
        line += Padded(QString::number(e.projected), 12);
        line += Padded(QString::number(e.printed), 11);
        line += Padded(QString::number(e.copied), 14);
        line += QString::number(e.total);
        text += line + crlf;
    }
    return text;
}
