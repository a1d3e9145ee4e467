#include "live/LiveStatePublisher.h"
