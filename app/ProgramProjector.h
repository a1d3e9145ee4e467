#pragma once

class clsProjector;
class MonitorSource;

// The program's single projector engine, created on first use over the
// settings object, and linked to the settings both ways: the engine reads
// its settings from clsOptions, and clsOptions reads the engine's state (for
// the automatic font size) and loads the projector background picture into
// the projector window's holder.
class ProgramProjector {
public:
    static clsProjector& Projector();
    static bool Exists();
    // Tests lay out their own monitors; set before the first Projector().
    static void SetMonitorSource(MonitorSource* source);
    static void Release();
};
