#pragma once

#include "projector/VerseLook.h"

// Where the engine finds the look of Bible text: the verse display options
// object implements it. Without one, the built-in VerseLook values serve.
class VerseLookSource {
public:
    virtual ~VerseLookSource();
    virtual VerseLook CurrentVerseLook() const = 0;
};
