#include "usage/UsageDates.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
// A year written with two digits only ("yy" without "yyyy").
bool TwoDigitYear(const QString& format) {
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

QString WithFourDigitYear(QString format) {
    if (TwoDigitYear(format))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Qt reads a two-digit year into the 1900s; the period means the years around today.
int CenturyAroundToday(int twoDigits, const QDate& today) {
    int year = today.year() / 100 * 100 + twoDigits;
    if (year > today.year() + 49)
        year -= 100;
    else if (year < today.year() - 50)
        year += 100;
    return year;
}

QDate AroundToday(const QDate& read, const QDate& today) {
    return QDate(CenturyAroundToday(read.year() % 100, today), read.month(), read.day());
}

// The order of day, month and year in the locale's short date form: "dmy",
// "mdy" or "ymd". The short form is all digits in most locales, but not in
// every one (the C locale names the month), so only the order is taken.
QString UsageDateOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, QChar>> found;
    for (QChar field : {QLatin1Char('d'), QLatin1Char('M'), QLatin1Char('y')}) {
        const qsizetype at = format.indexOf(field);
        if (at < 0)
            return QStringLiteral("dmy");
        found.append({at, field});
    }
    std::sort(found.begin(), found.end());
    QString order;
    for (const auto& [at, field] : found)
        order += field.toLower();
    return order;
}

// Three groups of digits with one punctuation mark or blank between them
// ("1/1/2004", "1.1.04", "1-1-2004"), read in the locale's order so a day
// or month typed with one digit counts as it does on paper. The year takes
// two or four digits.
std::optional<QDate> ReadNumericDate(const QString& typed, const QLocale& locale,
                                     const QDate& today) {
    static const QRegularExpression numeric(
        QStringLiteral("^([0-9]{1,4})[^0-9\\p{L}]([0-9]{1,4})[^0-9\\p{L}]([0-9]{1,4})$"));
    const QRegularExpressionMatch match = numeric.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    const QString order = UsageDateOrder(locale);
    int day = 0, month = 0, year = 0;
    for (int n = 0; n < 3; ++n) {
        const QString part = match.captured(n + 1);
        const int value = part.toInt();
        const char16_t field = order[n].unicode();
        if (field == u'y') {
            if (part.size() == 2)
                year = CenturyAroundToday(value, today);
            else if (part.size() == 4)
                year = value;
            else
                return std::nullopt;
        } else if (part.size() > 2) {
            return std::nullopt;
        } else {
            (field == u'd' ? day : month) = value;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
} // namespace

std::optional<QDate> UsageDates::ReadPeriodDate(const QString& text) {
    return ReadPeriodDate(text, Services::clock().Now().date());
}

std::optional<QDate> UsageDates::ReadPeriodDate(const QString& text, const QDate& today) {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const QLocale locale;
    if (const std::optional<QDate> numeric = ReadNumericDate(typed, locale, today))
        return numeric;
    QStringList formats;
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = locale.dateFormat(type);
        formats << WithFourDigitYear(format);
        if (TwoDigitYear(format))
            formats << format;
    }
    for (const QString& format : formats) {
        const QDate read = locale.toDate(typed, format);
        if (read.isValid())
            return TwoDigitYear(format) ? AroundToday(read, today) : read;
    }
    const QDate iso = QDate::fromString(typed, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

QString UsageDates::ShortDate(const QDate& date) {
    const QLocale locale;
    return locale.toString(date, WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

std::optional<QDate> UsageDates::StoredDate(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    // Read in place: the report reads a date for every record of a file.
    const QString& stored = *static_cast<const QString*>(value.constData());
    const QStringView text = QStringView(stored).trimmed();
    // "yyyy-MM-dd", alone or before a time ("T10:30:00" or " 10:30:00").
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    if (text.size() > 10 && text[10] != QLatin1Char('T') && text[10] != QLatin1Char(' '))
        return std::nullopt;
    const auto number = [&text](qsizetype from, qsizetype length, int* out) {
        int n = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            n = n * 10 + (c - u'0');
        }
        *out = n;
        return true;
    };
    int year = 0, month = 0, day = 0;
    if (!number(0, 4, &year) || !number(5, 2, &month) || !number(8, 2, &day))
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
