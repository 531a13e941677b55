/*
 * Plays named motions on a set of objects and fades from one to the next. The constructor records
 * the rest value of each channel that a motion can move. `crossFade` puts a layer on top of the
 * stack; each frame then ages the layers, writes their blended pose and drops those that are fully
 * covered. Once the top motion has ended and its fade is complete, frames do no work until the
 * next `crossFade`.
 */
#include "platform/scene/content/MotionPlayer.h"

#include "platform/core/Log.h"
#include "platform/scene/content/MeshView.h"

#include <algorithm>
#include <cmath>

namespace orbicard {
namespace {

using Property = MotionTrack::Property;

QVector4D read(const SceneObject& object, Property property, int morphTarget)
{
    if (property == Property::Weight) {
        const MeshView* view = object.component<MeshView>();
        // The cast turns a negative index into a huge one, so this one comparison rejects it too.
        // A missing view or target reads as 0.
        const bool hasTarget = view && std::size_t(morphTarget) < view->weights().size();
        return {hasTarget ? view->weights()[morphTarget] : 0, 0, 0, 0};
    }
    if (property == Property::Rotation)
        return object.localRotation().toVector4D();
    return QVector4D(property == Property::Position ? object.localPosition() : object.localScale());
}

void write(SceneObject& object, Property property, int morphTarget, QVector4D value)
{
    if (property == Property::Weight) {
        if (MeshView* view = object.component<MeshView>())
            view->setWeight(morphTarget, value.x());
    } else if (property == Property::Rotation) {
        object.setLocalRotation(QQuaternion(value).normalized());
    } else if (property == Property::Position) {
        object.setLocalPosition(value.toVector3D());
    } else {
        object.setLocalScale(value.toVector3D());
    }
}

} // namespace

MotionPlayer::MotionPlayer(std::vector<MotionPtr> motions, const std::vector<SceneObject*>& targets)
    : m_motions(std::move(motions))
{
    for (const MotionPtr& motion : m_motions) {
        for (const MotionTrack& track : motion->tracks) {
            // An index outside `targets` throws, but a null entry is allowed: its channel rests at
            // zero and is passed over when the pose is written.
            SceneObject* object = targets.at(track.target);
            // Several motions may share a channel. Nothing has been moved yet, so each reads the
            // same rest value.
            m_channels[{track.target, track.property, track.morphTarget}] = {
                object, object ? read(*object, track.property, track.morphTarget) : QVector4D()};
        }
    }
}

QStringList MotionPlayer::motionNames() const
{
    QStringList names;
    for (const MotionPtr& motion : m_motions)
        names << motion->name;
    return names;
}

void MotionPlayer::crossFade(const QString& name, Seconds fade)
{
    const qsizetype index = motionNames().indexOf(name);
    if (index < 0) {
        Log::warning("There is no motion named " + name);
    } else if (!isPlaying() || currentMotion() != name) {
        m_layers.push_back({m_motions[index], static_cast<float>(fade.count())});
        m_isAtRest = false;
    }
}

bool MotionPlayer::isPlaying() const
{
    if (m_layers.empty())
        return false;
    const Layer& top = m_layers.back();
    return top.motion->loops || top.age < top.motion->duration;
}

QString MotionPlayer::currentMotion() const
{
    return m_layers.empty() ? QString() : m_layers.back().motion->name;
}

float MotionPlayer::Layer::time() const
{
    // A loop of 2 s at age 5 is at 1 s. A duration of 0 must not reach `fmod`, which would give
    // NaN. Without looping the age runs past the end, where the tracks hold their last value.
    return motion->loops && motion->duration > 0 ? std::fmod(age, motion->duration) : age;
}

void MotionPlayer::onFrame()
{
    if (m_isAtRest)
        return;
    for (Layer& layer : m_layers)
        layer.age += FrameLoop::current().dt();
    applyPose();

    // Only now, so that what a covered motion alone had moved has been put back.
    for (std::size_t i = m_layers.size() - 1; i > 0; --i) {
        // The search runs from the top down to find the newest layer at full weight, which hides
        // all below it. There is at least one layer here, since only `crossFade` ends the rest, so
        // `size() - 1` cannot wrap.
        if (m_layers[i].weight() == 1) {
            m_layers.erase(m_layers.begin(), m_layers.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    // The pose for this state has just been written, so it is final and later frames can be
    // skipped.
    m_isAtRest = !isPlaying() && m_layers.back().weight() == 1;
}

void MotionPlayer::applyPose()
{
    std::map<ChannelId, QVector4D> pose;
    for (const Layer& layer : m_layers) {
        std::map<ChannelId, QVector4D> own;
        for (const MotionTrack& track : layer.motion->tracks) {
            const ChannelId id(track.target, track.property, track.morphTarget);
            own[id] = track.at(layer.time());
            // A channel that no lower layer has moved starts from rest; one already in the pose
            // keeps the value blended so far.
            pose.try_emplace(id, m_channels.at(id).rest);
        }
        for (auto& [id, value] : pose) {
            // Channels that this layer does not move head for rest as it fades in. With rest at 0,
            // a value of 4 from below and a weight of 0.25, the result is 3.
            const QVector4D goal = own.contains(id) ? own[id] : m_channels.at(id).rest;
            value = MotionTrack::blend(std::get<Property>(id), value, goal, layer.weight());
        }
    }
    for (const auto& [id, value] : pose) {
        if (SceneObject* object = m_channels.at(id).object)
            write(*object, std::get<Property>(id), std::get<2>(id), value);
    }
}

} // namespace orbicard
