/*
 * Keeps one view per camera and, in each Draw phase, shows those of running cameras in the layer
 * that their depth selects. Views are made on first need by viewOf and dropped once their camera
 * is gone; the view of a camera that has stopped running is only hidden, so it can come back.
 * Reading a frame goes through the same views, so it can create one too.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/FrameLoop.h"
#include "platform/render/CameraView.h"
#include "platform/render/GpuResources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"

#include <QPainter>
#include <QQuickItem>

namespace orbicard {

SceneRenderer::SceneRenderer(QQmlEngine& engine, QQuickItem* backdrop, QQuickItem* foreground)
    : m_backdrop(backdrop),
      m_foreground(foreground),
      m_resources(std::make_unique<GpuResources>(engine))
{
    FrameLoop::current().on(FrameLoop::Phase::Draw).add({this, &SceneRenderer::draw});
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw()
{
    m_resources->releaseRetired();
    // Views whose camera is gone leave first, as the loop below dereferences camera() unchecked.
    std::erase_if(m_views, [](const auto& view) { return !view->camera(); });
    for (const auto& view : m_views) {
        if (!view->camera()->isRunning())
            view->hide();
    }
    for (ViewCamera* camera : Scene::current().root().componentsBelow<ViewCamera>()) {
        if (camera->isRunning())
            viewOf(*camera).show(layerOf(*camera));
    }
}

QImage SceneRenderer::readFrame()
{
    ViewCamera& camera = Scene::current().mainCamera();
    const QImage drawn = viewOf(camera).grab(layerOf(camera));

    QImage frame(drawn.isNull() ? Scene::current().screenSize() : drawn.size(),
                 QImage::Format_RGB888);
    frame.fill(Qt::black);
    // A null picture leaves the frame black. The temporary painter ends with this statement,
    // before the frame is returned.
    QPainter(&frame).drawImage(frame.rect(), drawn);
    return frame;
}

CameraView& SceneRenderer::viewOf(ViewCamera& camera)
{
    const auto known = std::ranges::find(m_views, &camera, &CameraView::camera);
    if (known != m_views.end())
        return **known;
    return *m_views.emplace_back(std::make_unique<CameraView>(camera, *m_resources));
}

QQuickItem* SceneRenderer::layerOf(const ViewCamera& camera) const
{
    return camera.depth() > ViewCamera::uiDepth ? m_foreground : m_backdrop;
}

} // namespace orbicard
