#include "projector/SceneObserver.h"

SceneObserver::~SceneObserver() = default;
