#include "platform/scene/Handedness.h"
#include "platform/scene/bundle/gltf/Accessor.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <QSet>

namespace orbicard::gltf {
namespace {

using Property = MotionTrack::Property;
using Interpolation = MotionTrack::Interpolation;

std::optional<Property> readProperty(const QJsonValue& path)
{
    if (path == "translation")
        return Property::Position;
    if (path == "rotation")
        return Property::Rotation;
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

Interpolation readInterpolation(const QJsonValue& name)
{
    if (name == "STEP")
        return Interpolation::Step;
    return name == "CUBICSPLINE" ? Interpolation::Spline : Interpolation::Linear;
}

QVector4D inSceneAxes(Property property, QVector4D value)
{
    if (property == Property::Rotation)
        return withZReversed(QQuaternion(value)).toVector4D();
    return property == Property::Position ? QVector4D(withZReversed(value.toVector3D())) : value;
}

MotionTrack readTrack(File& file, const QJsonValue& sampler, int target, Property property)
{
    MotionTrack track{target, property, readInterpolation(sampler["interpolation"])};
    const Accessor times(file, sampler["input"], 1);
    const Accessor values(file, sampler["output"], property == Property::Rotation ? 4 : 3);
    require(values.size() == times.size() * (track.interpolation == Interpolation::Spline ? 3 : 1),
            "an animation's times and values differ in number");
    for (std::size_t i = 0; i < times.size(); ++i)
        track.times.push_back(times.scalar(i));
    require(std::ranges::is_sorted(track.times), "an animation's times run backwards");
    for (std::size_t i = 0; i < values.size(); ++i)
        track.values.push_back(inSceneAxes(property, values.vector(i)));
    return track;
}

Motion readMotion(File& file, const QJsonObject& json)
{
    Motion motion{.name = json["name"].toString(), .loops = json["extras"]["loop"].toBool(true)};
    const QJsonArray samplers = list(json["samplers"]);
    for (const QJsonValue channel : list(json["channels"])) {
        const auto target = file.optionalIndex("nodes", channel["target"]["node"]);
        const auto property = readProperty(channel["target"]["path"]);
        const int sampler = wholeNumber(channel["sampler"]);
        require(sampler < samplers.size(), "an index is out of range for an animation's samplers");
        if (!target || !property)
            continue;
        motion.tracks.push_back(readTrack(file, samplers[sampler], *target, *property));
        motion.duration = std::max(motion.duration, motion.tracks.back().times.back());
    }
    return motion;
}

} // namespace

std::vector<MotionPtr> readMotions(File& file)
{
    std::vector<MotionPtr> motions;
    QSet<QString> names;
    for (const QJsonObject& animation : file.all("animations")) {
        Motion motion = readMotion(file, animation);
        // Motions are played by name, which glTF lets an exporter omit or repeat.
        while (motion.name.trimmed().isEmpty() || names.contains(motion.name))
            motion.name += "#" + QString::number(motions.size());
        names.insert(motion.name);
        motions.push_back(std::make_shared<Motion>(std::move(motion)));
    }
    return motions;
}

} // namespace orbicard::gltf
