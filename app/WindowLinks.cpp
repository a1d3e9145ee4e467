#include "app/WindowLinks.h"

WindowLinks::WindowLinks() = default;

WindowLinks::~WindowLinks() = default;

WindowLinksSet WindowLinks::ForConsole() {
    return {Messages, SetupsOpening, ControlWindow};
}
