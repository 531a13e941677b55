/*
 * Turns glTF animations into named motions made of tracks, each of which moves one property of one
 * node. A channel for position, rotation or scale gives one track; a channel for weights is split
 * into one track per morph target, which is why the meshes must have been read before. Times and
 * values are matched in number, and values are brought into the scene's axes as they are stored.
 */
#include "platform/scene/Handedness.h"
#include "platform/scene/bundle/gltf/Accessor.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <QSet>

namespace orbicard::gltf {
namespace {

using Property = MotionTrack::Property;
using Interpolation = MotionTrack::Interpolation;

// Any other path gives nothing, and `readMotion` then leaves the channel out instead of failing.
std::optional<Property> readProperty(const QJsonValue& path)
{
    if (path == "translation")
        return Property::Position;
    if (path == "rotation")
        return Property::Rotation;
    if (path == "weights")
        return Property::Weight;
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

// A missing or unknown name counts as linear, which is glTF's default.
Interpolation readInterpolation(const QJsonValue& name)
{
    if (name == "STEP")
        return Interpolation::Step;
    return name == "CUBICSPLINE" ? Interpolation::Spline : Interpolation::Linear;
}

// Scale has no direction along an axis, so it passes unchanged. The tangents of a spline come
// through here too, and are turned like the values they belong to.
QVector4D inSceneAxes(Property property, QVector4D value)
{
    if (property == Property::Rotation)
        return withZReversed(QQuaternion(value)).toVector4D();
    return property == Property::Position ? QVector4D(withZReversed(value.toVector3D())) : value;
}

std::vector<float> readTimes(File& file, const QJsonValue& sampler)
{
    const Accessor times(file, sampler["input"], 1);
    file.spend(qint64(times.size()) * qint64(sizeof(float)));
    std::vector<float> read(times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        read[i] = times.scalar(i);
    // Equal neighbours pass, so a track may have two keys at one time. The duration of a motion
    // relies on this order, as it takes the last time for the latest.
    require(std::ranges::is_sorted(read), "an animation's times run backwards");
    return read;
}

/// How many values a track has for each of its times.
std::size_t valuesPerTime(Interpolation interpolation)
{
    // A cubic spline stores an incoming tangent, the value and an outgoing tangent for each time.
    return interpolation == Interpolation::Spline ? 3 : 1;
}

MotionTrack readTrack(File& file, const QJsonValue& sampler, int target, Property property)
{
    MotionTrack track{target, property, readInterpolation(sampler["interpolation"]),
                      readTimes(file, sampler)};
    const Accessor values(file, sampler["output"], property == Property::Rotation ? 4 : 3);
    // Five times need 5 values, or 15 for a spline.
    require(values.size() == track.times.size() * valuesPerTime(track.interpolation),
            "an animation's times and values differ in number");
    file.spend(qint64(values.size()) * qint64(sizeof(QVector4D)));
    track.values.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        track.values.push_back(inSceneAxes(property, values.vector(i)));
    return track;
}

/// A track for each of a mesh's `targetCount` morph targets.
std::vector<MotionTrack> readWeightTracks(File& file, const QJsonValue& sampler, int target,
                                          std::size_t targetCount)
{
    const Interpolation interpolation = readInterpolation(sampler["interpolation"]);
    const std::vector<float> times = readTimes(file, sampler);
    const Accessor values(file, sampler["output"], 1);
    const std::size_t keys = times.size() * valuesPerTime(interpolation);
    // Two times and three targets need 6 values, or 18 for a spline.
    require(values.size() == keys * targetCount,
            "an animation's times and values differ in number");
    // Every track gets its own copy of the times, so they are counted once for each target.
    file.spend(qint64(targetCount) * qint64(sizeof(MotionTrack) + times.size() * sizeof(float) +
                                            keys * sizeof(QVector4D)));

    std::vector<MotionTrack> tracks;
    for (std::size_t morphTarget = 0; morphTarget < targetCount; ++morphTarget) {
        // With three targets, the track of target 1 takes the values 1, 4, 7 and so on. For a
        // spline this picks its tangents as well, since these are also stored for all targets side
        // by side.
        MotionTrack track{target, Property::Weight, interpolation, times};
        track.morphTarget = int(morphTarget);
        track.values.reserve(keys);
        // Each key has the weights of all targets side by side.
        for (std::size_t key = 0; key < keys; ++key)
            track.values.emplace_back(values.scalar(key * targetCount + morphTarget), 0, 0, 0);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

/// The number of morph targets of the mesh of a node, which may have none.
std::size_t morphTargetsOf(const File& file, int node,
                           const std::vector<BundleContents::ShadedMesh>& meshes)
{
    // The number of weights stands for the number of targets, as `readMesh` gives a mesh one
    // weight for each.
    const auto mesh = file.optionalIndex("meshes", file.entry("nodes", node)["mesh"]);
    return mesh ? meshes[*mesh].mesh->weights().size() : 0;
}

Motion readMotion(File& file, const QJsonObject& json,
                  const std::vector<BundleContents::ShadedMesh>& meshes)
{
    Motion motion{.name = json["name"].toString(), .loops = json["extras"]["loop"].toBool(true)};
    const QJsonArray samplers = list(json["samplers"]);
    for (const QJsonValue channel : list(json["channels"])) {
        const auto target = file.optionalIndex("nodes", channel["target"]["node"]);
        const auto property = readProperty(channel["target"]["path"]);
        const int sampler = wholeNumber(channel["sampler"]);
        // This comes before the channel can be skipped, so a bad sampler is refused even where the
        // channel would not be used.
        require(sampler < samplers.size(), "an index is out of range for an animation's samplers");
        // A channel may lack a node or name a property that is not known here; the rest of the
        // animation is still read.
        if (!target || !property)
            continue;
        if (*property != Property::Weight) {
            file.spend(qint64(sizeof(MotionTrack)));
            motion.tracks.push_back(readTrack(file, samplers[sampler], *target, *property));
        } else if (const std::size_t count = morphTargetsOf(file, *target, meshes); count > 0) {
            std::ranges::move(readWeightTracks(file, samplers[sampler], *target, count),
                              std::back_inserter(motion.tracks));
        }
        // Looking at the last track is enough: the tracks of one weights channel share their
        // times, and if this channel added none, the last one has been counted already.
        if (!motion.tracks.empty())
            motion.duration = std::max(motion.duration, motion.tracks.back().times.back());
    }
    return motion;
}

} // namespace

std::vector<MotionPtr> readMotions(File& file,
                                   const std::vector<BundleContents::ShadedMesh>& meshes)
{
    const std::vector<QJsonObject> entries = file.all("animations");
    file.spend(std::ssize(entries) * qint64(sizeof(Motion)));
    std::vector<MotionPtr> motions;
    motions.reserve(entries.size());
    // The number added is the motion's own index. A second "Walk" at index 1 becomes "Walk#1", and
    // a first one without a name "#0". The loop repeats in case the new name is taken too, and
    // ends because each round makes the name longer.
    QSet<QString> names;
    for (const QJsonObject& animation : entries) {
        Motion motion = readMotion(file, animation, meshes);
        // Motions are played by name, which glTF lets an exporter omit or repeat.
        while (motion.name.trimmed().isEmpty() || names.contains(motion.name))
            motion.name += "#" + QString::number(motions.size());
        names.insert(motion.name);
        motions.push_back(std::make_shared<Motion>(std::move(motion)));
    }
    return motions;
}

} // namespace orbicard::gltf
