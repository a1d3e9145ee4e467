#include "projector/ProjectorSettings.h"

ProjectorSettings::~ProjectorSettings() = default;
