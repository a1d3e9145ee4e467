/*
 * Ties each tracking field to its line in the settings file, with its default and the saved flag
 * it marks.
 */
#include "settings/TrackingSettings.h"

#define LINE_OF(name, ...) SettingLine<TrackingSettings>(&TrackingSettings::name, __VA_ARGS__)

const std::vector<SettingLine<TrackingSettings>>& TrackingSettings::Lines() {
    // Lines are read by position, so the order here is the file format.
    static const std::vector<SettingLine<TrackingSettings>> lines = {
        LINE_OF(CCLITrackingEnable, false).Marks(SavedFlag::CCLI),
        LINE_OF(CCLIAuditPeriodStart, QString()).Marks(SavedFlag::CCLI),
        LINE_OF(CCLIAuditPeriodEnd, QString()).Marks(SavedFlag::CCLI),
        LINE_OF(CCLIMinUsed, 0),
    };
    return lines;
}

#undef LINE_OF
