#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/content/Motion.h"

#include <QStringList>

#include <map>
#include <tuple>

namespace orbicard {

/// Moves objects, the joints of skins among them, by named motions. What the present motion does
/// not move goes back to the pose that it had when the player was made.
class MotionPlayer : public Component {
public:
    static constexpr Seconds usualFade = 300ms;

    /// The tracks of `motions` index into `targets`.
    MotionPlayer(std::vector<MotionPtr> motions, const std::vector<SceneObject*>& targets);

    [[nodiscard]] QStringList motionNames() const;

    /// Blends from what shows now into the named motion, from its start. A motion that is playing
    /// already just goes on. An unknown name is logged and changes nothing.
    void crossFade(const QString& name, Seconds fade = usualFade);
    void play(const QString& name) { crossFade(name, 0s); }

    /// A motion has been started and, unless it loops, has not reached its end.
    [[nodiscard]] bool isPlaying() const;
    /// The name of the motion started last, or "".
    [[nodiscard]] QString currentMotion() const;

private:
    /// The target, its property and, for a weight, the morph target.
    using ChannelId = std::tuple<int, MotionTrack::Property, int>;

    /// One property of one object that some motion moves.
    struct Channel {
        Weak<SceneObject> object;
        QVector4D rest;
    };

    /// A motion that shows; each covers those before it as its fade goes on.
    struct Layer {
        MotionPtr motion;
        float fade;
        float age = 0;

        [[nodiscard]] float weight() const { return age >= fade ? 1 : age / fade; }
        [[nodiscard]] float time() const;
    };

    void onFrame() override;
    void applyPose();

    std::vector<MotionPtr> m_motions;
    std::map<ChannelId, Channel> m_channels;
    std::vector<Layer> m_layers;
    bool m_isAtRest = true;
};

} // namespace orbicard
