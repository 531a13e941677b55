/*
 * Builds a curve through the path objects and a straight approach to its start, both in the
 * parent's space. Every frame then advances one signed distance, which selects the approach or the
 * path and the place on it.
 */
#include "ar/behaviours/MoveByPath.h"

#include "platform/scene/bundle/ComponentValues.h"

#include <cmath>

namespace orbicard {

MoveByPath::MoveByPath(const ComponentValues& values)
    : speed(values.number(u"speed", 10)), loopType(values.text(u"loopType", "loop"))
{
    std::ranges::copy(values.objects(u"paths"), std::back_inserter(paths));
}

void MoveByPath::onFirstFrame()
{
    const SceneObject* parent = object().parent();
    const QMatrix4x4 toParent = parent ? parent->worldMatrix().inverted() : QMatrix4x4();
    std::vector<QVector3D> points;
    for (const SceneObject* point : paths) {
        if (point)
            points.push_back(toParent.map(point->worldPosition()));
    }
    if (points.empty())
        return;
    m_path.emplace(points);
    m_approach.emplace(std::vector{object().localPosition(), points.front()});
    // Zero is thus the start of the path: with an approach of 5 and a speed of 10, the object gets
    // there after half a second.
    m_distance = -m_approach->length();
}

void MoveByPath::onFrame()
{
    if (!m_path || !m_approach)
        return;
    m_distance += speed * FrameLoop::current().dt();
    // The remainder keeps the overshoot: 12.5 on a path of length 12 goes on at 0.5. A zero length
    // would give NaN.
    if (loopType == u"loop" && m_distance > 0 && m_path->length() > 0)
        m_distance = std::fmod(m_distance, m_path->length());

    const Path::Place place =
        m_distance < 0 ? m_approach->at(m_approach->length() + m_distance) : m_path->at(m_distance);
    object().setLocalPosition(place.position);
    if (const QVector3D ahead = place.direction.normalized(); !ahead.isNull())
        object().setLocalRotation(QQuaternion::fromDirection(ahead, yAxis));
}

} // namespace orbicard
