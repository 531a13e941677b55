#pragma once

#include "platform/core/Service.h"
#include "platform/core/Tracked.h"

#include <QImage>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace orbicard {

class CameraView;
class GpuResources;
class ViewCamera;

/// Draws what the scene's running cameras see, in the frame loop's `Draw` phase. A frame in which
/// nothing changed repaints nothing, and no 3D machinery exists until there is a mesh to draw.
///
/// The main camera shows its backdrop picture and every object that is not below another camera;
/// any other camera shows only what is below its own object. Main thread only.
class SceneRenderer : public Service<SceneRenderer>, public Tracked {
public:
    /// Both items fill the window: cameras up to `ViewCamera::uiDepth` draw into `backdrop` and
    /// deeper ones into `foreground`. They, the engine and the scene must outlive the renderer.
    SceneRenderer(QQmlEngine& engine, QQuickItem* backdrop, QQuickItem* foreground);
    ~SceneRenderer();

    /// What the main camera sees now, as 24-bit RGB of the window's size: its picture with the
    /// content on it, and none of the UI that may cover it. Black where there is nothing.
    [[nodiscard]] QImage readFrame();

private:
    void draw();
    [[nodiscard]] CameraView& viewOf(ViewCamera& camera);
    [[nodiscard]] QQuickItem* layerOf(const ViewCamera& camera) const;

    QQuickItem* m_backdrop;
    QQuickItem* m_foreground;
    std::unique_ptr<GpuResources> m_resources;
    std::vector<std::unique_ptr<CameraView>> m_views;
};

} // namespace orbicard
