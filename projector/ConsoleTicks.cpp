#include "projector/ConsoleTicks.h"

ConsoleTicks::~ConsoleTicks() = default;
