/*
 * Reads one component's JSON fields as plain values or as references into the bundle. The plain
 * getters lean on the defaults of Qt's JSON conversions; the others take a field as an index, or
 * an array of them, and resolve it through `pick` and `pickEach`. The contents and the object list
 * are held by reference, so both must outlive this object.
 */
#include "platform/scene/bundle/ComponentValues.h"

#include "platform/scene/bundle/BundleContents.h"

#include <QJsonArray>

#include <limits>

namespace orbicard {
namespace {

template <class T>
T pick(const std::vector<T>& all, const QJsonValue& index)
{
    // Whatever is no whole number becomes -1 and fails the range check: with three entries, 2
    // picks the last, while 3, 1.5 and "1" give `T{}`.
    const qint64 at = index.toInteger(-1);
    return at >= 0 && at < std::ssize(all) ? all[at] : T{};
}

template <class T>
std::vector<T> pickEach(const std::vector<T>& all, const QJsonValue& indices)
{
    // A bad index leaves a default `T` in its place, which the callers filter out.
    std::vector<T> picked;
    for (const QJsonValue index : indices.toArray())
        picked.push_back(pick(all, index));
    return picked;
}

} // namespace

ComponentValues::ComponentValues(QJsonObject values, const BundleContents& contents,
                                 const std::vector<SceneObject*>& objects)
    : m_values(std::move(values)), m_contents(contents), m_objects(objects)
{
}

bool ComponentValues::flag(QStringView field, bool fallback) const
{
    return m_values[field].toBool(fallback);
}

int ComponentValues::integer(QStringView field, int fallback) const
{
    return m_values[field].toInt(fallback);
}

float ComponentValues::number(QStringView field, float fallback) const
{
    const double value = m_values[field].toDouble(fallback);
    // A number such as 1e300 fits a double but not a float, so the range is checked before the
    // cast.
    return std::abs(value) <= std::numeric_limits<float>::max() ? float(value) : fallback;
}

QString ComponentValues::text(QStringView field, const QString& fallback) const
{
    return m_values[field].toString(fallback);
}

QStringList ComponentValues::texts(QStringView field) const
{
    QStringList all;
    for (const QJsonValue entry : m_values[field].toArray())
        all << entry.toString();
    return all;
}

SceneObject* ComponentValues::object(QStringView field) const
{
    return pick(m_objects, m_values[field]);
}

std::vector<SceneObject*> ComponentValues::objects(QStringView field) const
{
    std::vector<SceneObject*> picked = pickEach(m_objects, m_values[field]);
    std::erase(picked, nullptr);
    return picked;
}

std::vector<Texture> ComponentValues::textures(QStringView field) const
{
    std::vector<Texture> picked;
    for (const QImage& image : pickEach(m_contents.images, m_values[field])) {
        if (!image.isNull())
            picked.push_back({.image = image});
    }
    return picked;
}

SoundClipPtr ComponentValues::sound(QStringView field) const
{
    return pick(m_contents.sounds, m_values[field]);
}

Material ComponentValues::material(QStringView field) const
{
    return pick(m_contents.materials, m_values[field]);
}

std::vector<MotionPtr> ComponentValues::motions(QStringView field) const
{
    // An empty array is still an array, and gives no motions.
    if (!m_values[field].isArray())
        return m_contents.motions;
    std::vector<MotionPtr> picked;
    for (const MotionPtr& motion : pickEach(m_contents.motions, m_values[field])) {
        // A motion named twice stays once, at its first place: [2, 0, 2] gives motions 2 and 0.
        if (motion && std::ranges::find(picked, motion) == picked.end())
            picked.push_back(motion);
    }
    return picked;
}

} // namespace orbicard
