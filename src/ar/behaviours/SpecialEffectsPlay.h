#pragma once

#include "platform/scene/SceneObject.h"

namespace orbicard {

class ComponentValues;
class SoundSource;

/// A special effect with two sounds, which the animation button switches.
class SpecialEffectsPlay : public Component {
public:
    explicit SpecialEffectsPlay(const ComponentValues& values);

    /// Switches the effect on when it is off, and off when it is on.
    void Effect();

private:
    /// The next call switches on.
    bool is_SpecialEffectsPlay = true;
    Weak<SceneObject> is_SpecialEffects;
    Weak<SoundSource> is_Gun1;
    Weak<SoundSource> is_Gun2;
};

} // namespace orbicard
