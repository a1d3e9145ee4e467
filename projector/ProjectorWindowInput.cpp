#include "projector/ProjectorWindowInput.h"

ProjectorWindowInput::~ProjectorWindowInput() = default;
