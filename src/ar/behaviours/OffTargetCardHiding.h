#pragma once

#include "platform/scene/SceneObject.h"

namespace orbicard {

/// Hides the children of its object while the content is off its card.
class OffTargetCardHiding : public Component {
private:
    void onFirstFrame() override { hideObj = &object(); }
    void onFrame() override;

    Weak<SceneObject> hideObj;
};

} // namespace orbicard
