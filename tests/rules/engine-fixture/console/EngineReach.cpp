// Each way a window reaches the projector engine around live/; lines 7, 8
// and 11 are uses the check lets pass.
#include "projector/clsProjector.h"
void EngineReach(clsProjector& engine) {
    LiveOutput::Of(engine).Show(request, transition);
    if (clsProjector* existing = ExistingEngine())
        // LiveOutput::Of(engine) in a comment is no use.
        live.Show(request, transition);
    LiveOutput:: Of (engine).Clear();
}
#include "live/LiveOutput.h"
