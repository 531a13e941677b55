#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"
#include "support/LoopFixture.h"
#include "support/ui/UiDriver.h"

namespace orbicard {

/// A frame loop on a manual clock, a scene, and the UI in an open window of 540 × 960 with the
/// shared package loaded. `user` taps, drags and types in it.
class UiFixture : public LoopFixture {
protected:
    UiFixture();

    Scene scene;
    UiDriver user{[this] { step(); }};
    UiRoot ui;
};

} // namespace orbicard
