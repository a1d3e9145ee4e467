/*
 * Defines the interface's virtual destructor once, outside the header.
 */
#include "projector/TransitionWindow.h"

TransitionWindow::~TransitionWindow() = default;
