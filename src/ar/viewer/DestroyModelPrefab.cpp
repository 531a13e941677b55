#include "ar/viewer/DestroyModelPrefab.h"

#include "ar/Current.h"
#include "frame/PlatformUtils.h"

namespace orbicard {

void DestroyModelPrefab::remove()
{
    Current::TrackerObject = nullptr;
    PlatformUtils::ModelName = "";
    object().destroy();
}

void DestroyModelPrefab::removeAllBelow(SceneObject* holder)
{
    if (!holder)
        return;
    for (auto* each : holder->componentsBelow<DestroyModelPrefab>(SceneObject::Reach::All))
        each->remove();
}

} // namespace orbicard
