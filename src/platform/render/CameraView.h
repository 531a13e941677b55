#pragma once

#include "platform/core/Tracked.h"

#include <QImage>

#include <memory>

class QQuickItem;

namespace orbicard {

class ContentStage;
class GpuResources;
class PictureItem;
class ViewCamera;

/// What one camera shows: its backdrop picture, and over that the meshes that it sees.
class CameraView {
public:
    CameraView(ViewCamera& camera, GpuResources& resources);
    ~CameraView();

    /// None once the camera has been destroyed.
    [[nodiscard]] ViewCamera* camera() const;

    /// Brings the view up to date, filling `layer`.
    void show(QQuickItem* layer);
    /// Also lets go of everything that it drew.
    void hide();

    /// Draws the view by itself, now; null when there is no window to draw with.
    [[nodiscard]] QImage grab(QQuickItem* layer);

private:
    void update(QQuickItem* layer);

    Weak<ViewCamera> m_camera;
    std::unique_ptr<PictureItem> m_picture;
    std::unique_ptr<ContentStage> m_content;
};

} // namespace orbicard
