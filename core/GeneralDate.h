#pragma once

#include <QDateTime>
#include <QString>

// A moment in the system's general date format, as the outputs stamp it
// ("Created on: ", "Printed on: ", "Sent on: ") and the backup list names
// its copies: the locale's short date and its long time without the zone.
QString GeneralDate(const QDateTime& when);
