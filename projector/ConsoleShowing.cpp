#include "projector/ConsoleShowing.h"

ConsoleShowing::~ConsoleShowing() = default;
