// live/ owns what is live: it reaches the engine as it must.
#include "projector/clsProjector.h"
LiveOutput& Owner(clsProjector& engine) {
    return LiveOutput::Of(engine);
}
