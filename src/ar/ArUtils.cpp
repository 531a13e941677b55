/*
 * Stores the target scene's name before loading the loading scene, so the name is set when that
 * load begins.
 */
#include "ar/ArUtils.h"

#include "ar/Current.h"
#include "platform/scene/Scene.h"

namespace orbicard {

void ArUtils::ChangeSence(const QString& name)
{
    IsInforScreen(name);
    Scene::current().load(Current::LoadingSceneName);
}

void ArUtils::IsInforScreen(const QString& name)
{
    Current::GoingSceneName = name;
}

} // namespace orbicard
