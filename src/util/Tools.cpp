#include "util/Tools.h"

#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"

namespace orbicard::Brisma::inline Service {

QVector3D Tools::GetWorldPos(QPointF screenPos)
{
    const Ray ray = Scene::current().mainCamera().rayThrough(screenPos);
    return ray.origin + ray.direction * (-ray.origin.z() / ray.direction.z());
}

} // namespace orbicard::Brisma::inline Service
