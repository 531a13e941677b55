/*
 * Walks down the scene tree to collect the running meshes that a camera sees, and hands them to
 * the 3D stage over the camera's backdrop. `update` does this work for both `show`, which leaves a
 * hidden layer alone, and `grab`, which then has the window draw a frame at once. `hide` passes on
 * an empty picture and an empty list instead.
 */
#include "platform/render/CameraView.h"

#include "platform/render/ContentStage.h"
#include "platform/render/PictureItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/scene/content/MeshView.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace orbicard {
namespace {

/// Adds the meshes below `object` that are not another camera's; `toView` is the object's place.
void gather(const SceneObject& object, const QMatrix4x4& toView, const ViewCamera& camera,
            std::vector<SeenMesh>& seen)
{
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = *object.child(i);
        if (!child.isActive())
            continue;
        // Another camera cuts off its whole branch, including a mesh on the same object.
        if (const auto* other = child.component<ViewCamera>(); other && other != &camera)
            continue;
        // Matrices build up on the way down: with moves alone, a child at x = 2 below a parent at
        // x = 3 is placed at x = 5.
        const QMatrix4x4 placement = toView * child.localMatrix();
        if (auto* view = child.component<MeshView>(); view && view->isRunning())
            seen.push_back({view, placement});
        gather(child, placement, camera, seen);
    }
}

std::vector<SeenMesh> meshesSeenBy(const ViewCamera& camera)
{
    const Scene& scene = Scene::current();
    std::vector<SeenMesh> seen;
    // The main camera gathers from the root, any other from its own object. Starting with the
    // identity leaves out that object's own matrix, and a mesh on the object itself is not
    // gathered, as only children are visited.
    gather(&camera == &scene.mainCamera() ? scene.root() : camera.object(), {}, camera, seen);
    return seen;
}

} // namespace

CameraView::CameraView(ViewCamera& camera, GpuResources& resources)
    : m_camera(&camera),
      m_picture(std::make_unique<PictureItem>()),
      m_content(std::make_unique<ContentStage>(*m_picture, resources))
{
}

// Defined here because the header only declares the two owned types. `m_content` is destroyed
// first, being declared last, so the picture it refers to is still there.
CameraView::~CameraView() = default;

ViewCamera* CameraView::camera() const
{
    return m_camera;
}

void CameraView::show(QQuickItem* layer)
{
    // Keeping up with what nobody can see would only cause repaints.
    if (layer->isVisible())
        update(layer);
}

void CameraView::hide()
{
    m_picture->setPicture({});
    m_content->show({}, *m_camera);
}

void CameraView::update(QQuickItem* layer)
{
    // Parent and size come before the meshes, because the stage asks the picture for its window
    // and frames the meshes by its size.
    m_picture->setParentItem(layer);
    m_picture->setSize(layer->size());
    m_picture->setZ(m_camera->depth());
    m_picture->setPicture(m_camera->backdrop());
    m_content->show(meshesSeenBy(*m_camera), *m_camera);
}

QImage CameraView::grab(QQuickItem* layer)
{
    update(layer);
    QQuickWindow* window = layer->window();
    if (!window || !window->isVisible())
        return {};
    // An item is grabbed in the window's next frame, and grabbing the window draws one at once.
    const auto result =
        m_picture->grabToImage((layer->size() * window->effectiveDevicePixelRatio()).toSize());
    window->grabWindow();
    return result ? result->image() : QImage();
}

} // namespace orbicard
