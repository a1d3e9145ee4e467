/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "settings/SlideshowModeSource.h"

SlideshowModeSource::~SlideshowModeSource() = default;
