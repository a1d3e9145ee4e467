#include "projector/ConsoleButtons.h"

ConsoleButtons::~ConsoleButtons() = default;
