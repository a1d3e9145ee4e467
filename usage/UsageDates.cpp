#include "usage/UsageDates.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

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
QDate AroundToday(const QDate& read, const QDate& today) {
    const int twoDigits = read.year() % 100;
    int year = today.year() / 100 * 100 + twoDigits;
    if (year > today.year() + 49)
        year -= 100;
    else if (year < today.year() - 50)
        year += 100;
    return QDate(year, read.month(), read.day());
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
