#include "core/MacroPlayState.h"

namespace {
MacroPlayState* installed = nullptr;
}

void MacroPlayState::Install(MacroPlayState* state) {
    installed = state;
}

bool MacroPlayState::MacroPlaying() {
    return installed && installed->IsMacroPlaying();
}
