#pragma once

#include "platform/scene/Component.h"

namespace orbicard {

/// Sits on the root of every content object, and removes it.
class DestroyModelPrefab : public Component {
public:
    /// Clears `Current::TrackerObject` and `PlatformUtils::ModelName` at once. The object, with
    /// whatever only it uses, goes at the end of the frame.
    void remove();

    /// Removes all content on `holder` or below it; `holder` may be none.
    static void removeAllBelow(SceneObject* holder);
};

} // namespace orbicard
