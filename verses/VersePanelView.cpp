/*
 * Gives the interface's virtual destructor its single definition, outside the header.
 */
#include "verses/VersePanelView.h"

VersePanelView::~VersePanelView() = default;
