/*
 * Holds the virtual destructor's definition, so surfaces can be deleted through the base.
 */
#include "projector/ScreenSurface.h"

ScreenSurface::~ScreenSurface() = default;
