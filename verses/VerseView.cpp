/*
 * Gives the interface's virtual destructor its one definition, outside the header.
 */
#include "verses/VerseView.h"

VerseView::~VerseView() = default;
