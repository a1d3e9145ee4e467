#include "projector/ProjectorSerialControl.h"

ProjectorSerialControl::~ProjectorSerialControl() = default;
