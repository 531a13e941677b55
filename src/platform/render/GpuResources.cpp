/*
 * Builds geometry, textures and QML items for Qt Quick 3D, and decides when the picture memory
 * that textures borrow may go. Geometry and pixels are cached by weak pointer, so only their users
 * keep them alive. `fill` puts a picture into `m_shown`; once it is replaced or its pixels have
 * expired it moves to `m_retired`, and `releaseRetired` frees it by the count of synchronised
 * frames. That count grows only after `followFramesOf` has been given the window.
 */
#include "platform/render/GpuResources.h"

#include "platform/scene/Handedness.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QQuickItem>
#include <QQuickWindow>

namespace orbicard {
namespace {

template <class T>
QByteArray bytesOf(const std::vector<T>& values)
{
    // This constructor copies the elements, so the vector may go right after, as the local one in
    // `fillVertices` does.
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

void fillVertices(QQuick3DGeometry& geometry, const Mesh::Part& part)
{
    // Z is reversed on a copy, so `part` stays as the scene has it. The bounds are taken from the
    // reversed positions to match what is drawn: z from 1 to 3 becomes -3 to -1.
    std::vector<Mesh::Vertex> vertices = part.vertices;
    Bounds bounds;
    for (Mesh::Vertex& vertex : vertices) {
        vertex.position = withZReversed(vertex.position);
        vertex.normal = withZReversed(vertex.normal);
        bounds.include(vertex.position);
    }
    geometry.setVertexData(bytesOf(vertices));
    geometry.setBounds(bounds.lowest, bounds.highest);
}

void fillGeometry(QQuick3DGeometry& geometry, const Mesh::Part& part, bool skinned)
{
    using Vertex = Mesh::Vertex;
    using Attribute = QQuick3DGeometry::Attribute;

    geometry.setStride(sizeof(Vertex));
    fillVertices(geometry, part);
    geometry.setIndexData(bytesOf(part.indices));

    const auto add = [&](Attribute::Semantic semantic, std::size_t offset,
                         Attribute::ComponentType type = Attribute::F32Type) {
        geometry.addAttribute(semantic, static_cast<int>(offset), type);
    };
    // Indices lie in a buffer of their own, hence the offset 0. The other offsets point into one
    // interleaved `Vertex`, whose size is the stride.
    add(Attribute::IndexSemantic, 0, Attribute::U32Type);
    add(Attribute::PositionSemantic, offsetof(Vertex, position));
    add(Attribute::NormalSemantic, offsetof(Vertex, normal));
    add(Attribute::TexCoord0Semantic, offsetof(Vertex, uv));
    add(Attribute::TexCoord1Semantic, offsetof(Vertex, uv1));
    add(Attribute::ColorSemantic, offsetof(Vertex, colour));
    if (skinned) {
        add(Attribute::JointSemantic, offsetof(Vertex, joints), Attribute::I32Type);
        add(Attribute::WeightSemantic, offsetof(Vertex, weights));
    }
}

/// The object that `cache` has for `key`, or a new one from `make`.
template <class Key, class T, class Make>
std::shared_ptr<T> shared(std::map<Key, std::weak_ptr<T>>& cache, const Key& key, Make make)
{
    // The lookup itself adds an empty entry for an unknown key. The sweep below removes it
    // together with every other expired one, so the cache does not fill up with dead keys.
    if (auto known = cache[key].lock())
        return known;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<T> made = make();
    cache[key] = made;
    return made;
}

} // namespace

GpuResources::GpuResources(QQmlEngine& engine) : m_engine(engine) {}

GpuResources::~GpuResources()
{
    QObject::disconnect(m_frames);
}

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
    // The component is kept for each type, so a later call only creates another object from it.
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
    // `skinned` is part of the key because skinned geometry has two more attributes, so one part
    // may have both kinds at once.
    return shared(m_geometries, {&part, skinned}, [&] {
        auto made = std::make_shared<QQuick3DGeometry>();
        fillGeometry(*made, part, skinned);
        return made;
    });
}

void GpuResources::reshape(QQuick3DGeometry& geometry, const Mesh::Part& part)
{
    fillVertices(geometry, part);
    geometry.update();
}

void GpuResources::load(std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image)
{
    const qint64 key = image.cacheKey();
    // Pixels are overwritten in place only if the caller is their one user and no live pixels hold
    // this image already. With a count of 2 the other user's picture would change too; with 0
    // there is nothing to overwrite. An image that is already loaded is shared, which also covers
    // a caller that loads the same one again.
    if (pixels.use_count() != 1 || !m_pixels[key].expired()) {
        pixels = shared(m_pixels, key, [&] { return makePixels(image); });
        return;
    }
    // The next frame of a video takes the place of the last.
    std::erase_if(m_pixels, [&](const auto& entry) { return entry.second.lock() == pixels; });
    fill(pixels, image);
    // The old key was removed above, since it would now lead to pixels that show a different
    // picture.
    m_pixels[key] = pixels;
}

std::shared_ptr<QQuick3DTextureData> GpuResources::makePixels(const QImage& image)
{
    auto made = std::make_shared<QQuick3DTextureData>();
    fill(made, image);
    return made;
}

void GpuResources::fill(const std::shared_ptr<QQuick3DTextureData>& pixels, const QImage& image)
{
    // Both formats use four bytes a pixel in the same order, so either fits `RGBA8`; without an
    // alpha channel the fourth byte is opaque.
    QImage rgba = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                : QImage::Format_RGBX8888);
    pixels->setFormat(QQuick3DTextureData::RGBA8);
    pixels->setSize(rgba.size());
    // `fromRawData` only borrows the bytes. They stay valid because `rgba` is moved into `m_shown`
    // below, and moving a `QImage` leaves its buffer in place.
    pixels->setTextureData(QByteArray::fromRawData(reinterpret_cast<const char*>(rgba.constBits()),
                                                   rgba.sizeInBytes()));
    // Pixels filled for the first time have no entry yet. For known ones the previous picture is
    // retired, not freed, as the render thread may still be reading it.
    const auto shown =
        std::ranges::find(m_shown, pixels, [](const Shown& entry) { return entry.pixels.lock(); });
    if (shown == m_shown.end())
        m_shown.push_back({pixels, std::move(rgba)});
    else
        retire(std::exchange(shown->picture, std::move(rgba)));
}

void GpuResources::retire(QImage picture)
{
    if (!picture.isNull())
        m_retired.push_back({std::move(picture), m_synchronised->load()});
}

void GpuResources::releaseRetired()
{
    // Each picture is moved out before its entry is erased. This comes before the check of the
    // window, so that with nothing being drawn these pictures go in the same call.
    std::erase_if(m_shown, [this](Shown& entry) {
        const bool isGone = entry.pixels.expired();
        if (isGone)
            retire(std::move(entry.picture));
        return isGone;
    });
    // The main thread waits while a frame is synchronised, and that frame no longer refers to the
    // pictures that were retired before it. The render thread has finished the frame before too.
    // A window that is not exposed draws nothing, and hiding it waited for its last frame.
    if (!m_window || !m_window->isExposed()) {
        m_retired.clear();
        return;
    }
    // A picture retired at count 7 is kept while the count is 7 and freed once it reaches 8.
    const int now = m_synchronised->load();
    std::erase_if(m_retired, [now](const Retired& retired) { return retired.frame < now; });
}

void GpuResources::followFramesOf(QQuickWindow& window)
{
    if (m_window == &window)
        return;
    // The count carries on from one window to the next, so the frames noted for pictures retired
    // earlier can still be compared.
    QObject::disconnect(m_frames);
    m_window = &window;
    // The direct connection counts on the render thread during synchronisation itself. The lambda
    // shares ownership of the counter, so it never depends on this object being alive.
    m_frames = QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [frames = m_synchronised] { ++*frames; }, Qt::DirectConnection);
}

} // namespace orbicard
