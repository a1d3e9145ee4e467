/*
 * Gives the view interface's virtual destructor its body outside the header.
 */
#include "verses/MessageView.h"

MessageView::~MessageView() = default;
