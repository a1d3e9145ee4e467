#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The dates of song usage tracking: the report and purge period as the user
// types it, and the day stored in a usage record.
class UsageDates {
public:
    // A period date as typed: the locale's short or long date form (with a
    // two- or four-digit year) or ISO ("2026-12-14"), blanks around it
    // ignored. A two-digit year falls in the hundred years around today (the
    // clock service's), fifty back and forty-nine ahead. nullopt when the
    // text reads as no date.
    static std::optional<QDate> ReadPeriodDate(const QString& text);
    static std::optional<QDate> ReadPeriodDate(const QString& text, const QDate& today);

    // A date in the locale's short form with a four-digit year ("1/1/2004").
    static QString ShortDate(const QDate& date);

    // The day of a usage record: its ISO text (a date and time reads as its
    // date). nullopt for no value or a text that reads as no date.
    static std::optional<QDate> StoredDate(const QVariant& value);
};
