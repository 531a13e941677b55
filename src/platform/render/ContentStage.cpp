#include "platform/render/ContentStage.h"

#include "platform/render/GpuResources.h"
#include "platform/render/MeshMirror.h"
#include "platform/render/Viewport.h"
#include "platform/scene/ViewCamera.h"

#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace orbicard {
namespace {

/// Qt Quick's software backend, which the offscreen platform uses, draws no 3D.
bool canDraw3D(const QQuickWindow* window)
{
    return window &&
           QSGRendererInterface::isApiRhiBased(window->rendererInterface()->graphicsApi());
}

} // namespace

ContentStage::ContentStage(QQuickItem& screen, GpuResources& resources)
    : m_screen(screen), m_resources(resources)
{
}

ContentStage::~ContentStage()
{
    dropView();
}

void ContentStage::dropView()
{
    // Qt 6.4 frees a view's nodes on this thread even while the render thread is drawing them.
    // Grabbing the window waits for a frame in which the view no longer takes part.
    if (QQuickWindow* window = m_view ? m_view->window() : nullptr; window && window->isExposed()) {
        m_view->setVisible(false);
        window->grabWindow();
    }
    m_mirrors.clear();
    m_view.reset();
}

void ContentStage::show(const std::vector<SeenMesh>& meshes, const ViewCamera& camera)
{
    // Qt 6.4 keeps the compiled shaders of every surface that it ever drew, megabytes of them with
    // a software driver, until the window's last view is gone.
    if (meshes.empty()) {
        dropView();
        return;
    }
    if (!m_view) {
        if (!canDraw3D(m_screen.window()))
            return;
        m_view = m_resources.makeStage();
        m_view->setParentItem(&m_screen);
        m_resources.followFramesOf(*m_screen.window());
        m_projection = {};
    }
    mirror(meshes, camera);
    frame(camera.fieldOfView());
}

void ContentStage::mirror(const std::vector<SeenMesh>& meshes, const ViewCamera& camera)
{
    const QMatrix4x4 worldToView = camera.object().worldMatrix().inverted();
    auto* root = m_view->property("scene").value<QQuick3DObject*>();
    auto previous = std::exchange(m_mirrors, {});
    for (const auto& [view, placement] : meshes) {
        std::unique_ptr<MeshMirror> mirror = std::move(previous[view]);
        if (!mirror || !mirror->isFor(*view))
            mirror = std::make_unique<MeshMirror>(*view, *root, m_resources);
        mirror->update(placement, worldToView);
        m_mirrors[view] = std::move(mirror);
    }
}

void ContentStage::frame(float fieldOfView)
{
    const Viewport viewport(m_screen.size().toSize(), fieldOfView);
    QRect needed;
    for (const auto& [view, mirror] : m_mirrors)
        needed |= viewport.areaOf(mirror->reach());
    m_view->setVisible(!needed.isEmpty());
    if (needed.isEmpty())
        return;

    const QRect area = viewport.steadyAreaAround(needed, m_view->size().toSize());
    m_view->setPosition(area.topLeft());
    m_view->setSize(area.size());
    if (const QMatrix4x4 projection = viewport.projectionOf(area); projection != m_projection) {
        m_projection = projection;
        m_view->setProperty("projection", projection);
    }
}

} // namespace orbicard
