#include "platform/render/GpuResources.h"

#include "platform/scene/Handedness.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QQuickItem>

namespace orbicard {
namespace {

template <class T>
QByteArray bytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

void fill(QQuick3DGeometry& geometry, const Mesh::Part& part, bool skinned)
{
    using Vertex = Mesh::Vertex;
    using Attribute = QQuick3DGeometry::Attribute;

    std::vector<Vertex> vertices = part.vertices;
    Bounds bounds;
    for (Vertex& vertex : vertices) {
        vertex.position = withZReversed(vertex.position);
        vertex.normal = withZReversed(vertex.normal);
        bounds.include(vertex.position);
    }
    geometry.setStride(sizeof(Vertex));
    geometry.setVertexData(bytesOf(vertices));
    geometry.setIndexData(bytesOf(part.indices));
    geometry.setBounds(bounds.lowest, bounds.highest);

    const auto add = [&](Attribute::Semantic semantic, std::size_t offset,
                         Attribute::ComponentType type = Attribute::F32Type) {
        geometry.addAttribute(semantic, static_cast<int>(offset), type);
    };
    add(Attribute::IndexSemantic, 0, Attribute::U32Type);
    add(Attribute::PositionSemantic, offsetof(Vertex, position));
    add(Attribute::NormalSemantic, offsetof(Vertex, normal));
    add(Attribute::TexCoord0Semantic, offsetof(Vertex, uv));
    add(Attribute::ColorSemantic, offsetof(Vertex, colour));
    if (skinned) {
        add(Attribute::JointSemantic, offsetof(Vertex, joints), Attribute::I32Type);
        add(Attribute::WeightSemantic, offsetof(Vertex, weights));
    }
}

void fill(QQuick3DTextureData& pixels, const QImage& image)
{
    const QImage rgba = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                      : QImage::Format_RGBX8888);
    pixels.setFormat(QQuick3DTextureData::RGBA8);
    pixels.setSize(rgba.size());
    pixels.setTextureData({reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes()});
}

/// The object that `cache` has for `key`, or a new one.
template <class Key, class T, class... Source>
std::shared_ptr<T> shared(std::map<Key, std::weak_ptr<T>>& cache, const Key& key,
                          const Source&... source)
{
    if (auto known = cache[key].lock())
        return known;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto made = std::make_shared<T>();
    fill(*made, source...);
    cache[key] = made;
    return made;
}

} // namespace

GpuResources::GpuResources(QQmlEngine& engine) : m_engine(engine) {}

GpuResources::~GpuResources() = default;

std::unique_ptr<QQuickItem> GpuResources::makeStage()
{
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(make("Stage")));
}

std::unique_ptr<QQuick3DObject> GpuResources::makeSurface()
{
    return std::unique_ptr<QQuick3DObject>(qobject_cast<QQuick3DObject*>(make("Surface")));
}

QObject* GpuResources::make(const QString& type)
{
    auto& component = m_components[type];
    if (!component)
        component =
            std::make_unique<QQmlComponent>(&m_engine, QUrl("qrc:/render/" + type + ".qml"));
    QObject* object = component->create();
    if (!object)
        throw std::runtime_error("Cannot draw in 3D: " + component->errorString().toStdString());
    return object;
}

std::shared_ptr<QQuick3DGeometry> GpuResources::geometry(const Mesh::Part& part, bool skinned)
{
    return shared(m_geometries, {&part, skinned}, part, skinned);
}

void GpuResources::load(std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image)
{
    if (pixels.use_count() != 1 || !m_pixels[image.cacheKey()].expired()) {
        pixels = shared(m_pixels, image.cacheKey(), image);
        return;
    }
    // The next frame of a video takes the place of the last.
    std::erase_if(m_pixels, [&](const auto& entry) { return entry.second.lock() == pixels; });
    fill(*pixels, image);
    m_pixels[image.cacheKey()] = pixels;
}

} // namespace orbicard
