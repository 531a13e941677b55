#pragma once

#include "platform/scene/content/Mesh.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <map>
#include <vector>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuick3DGeometry;
class QQuick3DObject;
class QQuick3DTextureData;
class QQuickItem;
class QQuickWindow;

namespace orbicard {

/// Makes the Qt Quick 3D objects that drawing needs. Geometry and pixels are shared by all who ask
/// for the same, and freed with their last user.
///
/// Pixels are handed to Qt Quick 3D without a copy, and the render thread may still be reading them
/// when their last user lets go on the main thread. So each picture is kept until the window that
/// draws it has synchronised a frame since it was replaced or its pixels went.
class GpuResources {
public:
    explicit GpuResources(QQmlEngine& engine);
    ~GpuResources();

    [[nodiscard]] std::unique_ptr<QQuickItem> makeStage();
    [[nodiscard]] std::unique_ptr<QQuick3DObject> makeSurface();

    /// `part` must outlive the result.
    [[nodiscard]] std::shared_ptr<QQuick3DGeometry> geometry(const Mesh::Part& part, bool skinned);
    /// Gives `geometry`, made from `part`, the vertices that `part` has now.
    static void reshape(QQuick3DGeometry& geometry, const Mesh::Part& part);

    /// Makes `pixels`, which may be null, hold `image`.
    void load(std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image);

    /// Pixels are drawn in `window`, which must outlive the resources or be the next one followed.
    void followFramesOf(QQuickWindow& window);

    /// Lets go of the pictures that the render thread is done with. Once a frame.
    void releaseRetired();

private:
    struct Shown {
        std::weak_ptr<QQuick3DTextureData> pixels;
        QImage picture;
    };
    struct Retired {
        QImage picture;
        /// Synchronised frames when it was retired.
        int frame;
    };

    [[nodiscard]] QObject* make(const QString& type);
    [[nodiscard]] std::shared_ptr<QQuick3DTextureData> makePixels(const QImage& image);
    void fill(const std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image);
    void retire(QImage picture);

    QQmlEngine& m_engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::map<std::pair<const Mesh::Part*, bool>, std::weak_ptr<QQuick3DGeometry>> m_geometries;
    /// By the picture's `cacheKey`.
    std::map<qint64, std::weak_ptr<QQuick3DTextureData>> m_pixels;
    /// What each of those shows; a picture is retired once a frame finds its pixels gone.
    std::vector<Shown> m_shown;
    std::vector<Retired> m_retired;
    /// Counted on the render thread, while the main thread waits.
    std::shared_ptr<std::atomic<int>> m_synchronised = std::make_shared<std::atomic<int>>(0);
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
};

} // namespace orbicard
