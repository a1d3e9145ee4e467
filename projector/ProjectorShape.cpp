#include "projector/ProjectorShape.h"
