/*
 * Narrows the source's monitor count to 16 bits at construction.
 */
#include "projector/clsDeskTop.h"

#include "projector/MonitorSource.h"

clsDeskTop::clsDeskTop(MonitorSource& source) : m_numberMonitors(qint16(source.MonitorCount())) {}
