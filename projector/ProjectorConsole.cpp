#include "projector/ProjectorConsole.h"

ProjectorConsole::~ProjectorConsole() = default;
