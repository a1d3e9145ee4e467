#include "projector/clsMonitor.h"
