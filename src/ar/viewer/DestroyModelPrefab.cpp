#include "ar/viewer/DestroyModelPrefab.h"

#include "ar/Current.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Memory.h"

namespace orbicard {

/// By then the renderer has let go of the content too.
constexpr Seconds releaseDelay = 50ms;

void DestroyModelPrefab::remove()
{
    Current::TrackerObject = nullptr;
    PlatformUtils::ModelName = "";
    object().destroy();
    postToMain(&releaseFreedMemory, releaseDelay);
}

void DestroyModelPrefab::removeAllBelow(SceneObject* holder)
{
    if (!holder)
        return;
    for (auto* each : holder->componentsBelow<DestroyModelPrefab>(SceneObject::Reach::All))
        each->remove();
}

} // namespace orbicard
