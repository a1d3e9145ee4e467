/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "settings/ProjectorPictureHolder.h"

ProjectorPictureHolder::~ProjectorPictureHolder() = default;
