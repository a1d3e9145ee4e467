#include "projector/ProjectorShowingPublisher.h"
