/*
 * Keeps a model's motion and its sounds in step. Every change goes through Effect(int), which
 * stores the index, cross-fades the model, plays the sounds named like the motion and stops the
 * others. The first frame collects those sounds before it may start a motion.
 */
#include "ar/behaviours/PlayAnimationController.h"

#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/MotionPlayer.h"
#include "platform/scene/content/SoundSource.h"

namespace orbicard {

PlayAnimationController::PlayAnimationController(const ComponentValues& values)
    : aniModel(values.object(u"aniModel")),
      motions(values.texts(u"motions")),
      autoPlay(values.flag(u"autoPlay", true)),
      autoCross(values.flag(u"autoCross"))
{
    // The screens add to it, so a wild value must not come near the end of the range.
    const int first = values.integer(u"curMotion");
    curMotion = first >= 0 && first < motions.size() ? first : 0;
}

void PlayAnimationController::onFirstFrame()
{
    for (SceneObject* each : object().subtree()) {
        if (each->name().toLower() == u"anieffect") {
            const std::vector<SoundSource*> sources = each->componentsBelow<SoundSource>();
            effectAudios.assign(sources.begin(), sources.end());
        }
    }
    if (autoPlay && player())
        Effect(curMotion);
}

void PlayAnimationController::onFrame()
{
    if (autoCross && player() && !player()->isPlaying())
        Effect();
}

void PlayAnimationController::Effect(int idx)
{
    // An index outside the list becomes 0, which makes stepping wrap: with three motions, 2 + 1
    // gives 3 and so the first again.
    curMotion = idx >= 0 && idx < motions.size() ? idx : 0;
    // An empty list yields an empty name here, so neither the player nor the sounds are touched.
    const QString name = motions.value(curMotion);
    if (name.trimmed().isEmpty())
        return;
    if (player())
        player()->crossFade(name);
    for (SoundSource* source : effectAudios) {
        if (source && source->object().name() == name)
            source->play();
        else if (source)
            source->stop();
    }
}

MotionPlayer* PlayAnimationController::player() const
{
    // Looked up on each call, because the model is held weakly and may be gone.
    return aniModel ? aniModel->component<MotionPlayer>() : nullptr;
}

} // namespace orbicard
