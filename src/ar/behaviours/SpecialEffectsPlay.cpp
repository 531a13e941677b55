/*
 * Flips one flag per call and applies the result to the effect object and both sounds, so that
 * they go on and off together.
 */
#include "ar/behaviours/SpecialEffectsPlay.h"

#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/SoundSource.h"

namespace orbicard {

SpecialEffectsPlay::SpecialEffectsPlay(const ComponentValues& values)
    : is_SpecialEffects(values.object(u"is_SpecialEffects")),
      is_Gun1(values.component<SoundSource>(u"is_Gun1")),
      is_Gun2(values.component<SoundSource>(u"is_Gun2"))
{
}

void SpecialEffectsPlay::Effect()
{
    // Without an effect object this is false and the flag returns to true, so such a call only
    // stops the sounds.
    const bool switchesOn = is_SpecialEffectsPlay && is_SpecialEffects;
    is_SpecialEffectsPlay = !switchesOn;
    if (is_SpecialEffects)
        is_SpecialEffects->setActive(switchesOn);
    for (SoundSource* source : {is_Gun1.get(), is_Gun2.get()}) {
        if (source && switchesOn)
            source->play();
        else if (source)
            source->stop();
    }
}

} // namespace orbicard
