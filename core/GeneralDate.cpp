/*
 * Joins the locale's short date and long time with a space.
 */
#include "core/GeneralDate.h"

#include <QLocale>
#include <QRegularExpression>

QString GeneralDate(const QDateTime& when) {
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removes the zone with the blanks before it: "h:mm:ss AP t" becomes "h:mm:ss AP".
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}
