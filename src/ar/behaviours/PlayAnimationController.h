#pragma once

#include "platform/scene/SceneObject.h"

#include <QStringList>

namespace orbicard {

class ComponentValues;
class MotionPlayer;
class SoundSource;

/// Steps a model through its motions, each with the sound of its name below "AniEffect".
class PlayAnimationController : public Component {
public:
    explicit PlayAnimationController(const ComponentValues& values);

    /// Cross-fades to the motion at `idx`; past the last comes the first.
    void Effect(int idx);
    /// To the next motion.
    void Effect() { Effect(curMotion + 1); }
    /// To the present motion again.
    void EffectTwo() { Effect(curMotion); }

    int curMotion = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;

    [[nodiscard]] MotionPlayer* player() const;

    Weak<SceneObject> aniModel;
    QStringList motions;
    std::vector<Weak<SoundSource>> effectAudios;
    /// The first motion starts by itself.
    bool autoPlay;
    /// A motion that has ended is followed by the next.
    bool autoCross;
};

} // namespace orbicard
