#include "console/UsageTracking.h"

#include "songs/UsageRecords.h"

UsageTracking::UsageTracking() : m_writer(&RecordSongUsage) {}
