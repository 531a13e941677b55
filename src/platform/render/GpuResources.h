#pragma once

#include "platform/scene/content/Mesh.h"

#include <map>

class QImage;
class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuick3DGeometry;
class QQuick3DObject;
class QQuick3DTextureData;
class QQuickItem;

namespace orbicard {

/// Makes the Qt Quick 3D objects that drawing needs. Geometry and pixels are shared by all who ask
/// for the same, and freed with their last user.
class GpuResources {
public:
    explicit GpuResources(QQmlEngine& engine);
    ~GpuResources();

    [[nodiscard]] std::unique_ptr<QQuickItem> makeStage();
    [[nodiscard]] std::unique_ptr<QQuick3DObject> makeSurface();

    /// `part` must outlive the result.
    [[nodiscard]] std::shared_ptr<QQuick3DGeometry> geometry(const Mesh::Part& part, bool skinned);

    /// Makes `pixels`, which may be null, hold `image`.
    void load(std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image);

private:
    [[nodiscard]] QObject* make(const QString& type);

    QQmlEngine& m_engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::map<std::pair<const Mesh::Part*, bool>, std::weak_ptr<QQuick3DGeometry>> m_geometries;
    /// By the picture's `cacheKey`.
    std::map<qint64, std::weak_ptr<QQuick3DTextureData>> m_pixels;
};

} // namespace orbicard
