/*
 * Defines the interface's virtual destructor once, outside the header.
 */
#include "projector/VerseLookSource.h"

VerseLookSource::~VerseLookSource() = default;
