#pragma once

#include "settings/SettingLine.h"

#include <QString>
#include <vector>

// The song usage tracking options, the settings file "TrakOpts.dat": one
// value, its fields in the file's line order.
struct TrackingSettings {
    bool CCLITrackingEnable = false;
    QString CCLIAuditPeriodStart;
    QString CCLIAuditPeriodEnd;
    qint16 CCLIMinUsed = 0;

    static QString FileName() { return QStringLiteral("TrakOpts.dat"); }
    static const std::vector<SettingLine<TrackingSettings>>& Lines();
};
