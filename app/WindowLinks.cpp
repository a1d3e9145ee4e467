/*
 * Builds the slide decks' link on the console relay and gathers eleven links into one set.
 */
#include "app/WindowLinks.h"

WindowLinks::WindowLinks(MediaConsoleLink& console) : Presentations(console) {}

WindowLinks::~WindowLinks() = default;

WindowLinksSet WindowLinks::Set() {
    return {Verses, Messages, Presentations, Video,         Flash,   PlayOrder,
            Format, Notes,    SetupsOpening, ControlWindow, Launched};
}
