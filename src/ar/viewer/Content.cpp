/*
 * Looks up the parts of a content object by their place among the root's children, and passes a
 * missing part on as null instead of failing.
 */
#include "ar/viewer/Content.h"

#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/SoundSource.h"

namespace orbicard::Content {

SceneObject* part(const SceneObject* root, Part part)
{
    // The enumerator's value is the child index, so IntroSound is child 3, and reordering Part
    // would break the lookup.
    return root ? root->child(static_cast<int>(part)) : nullptr;
}

SoundSource* sound(const SceneObject* root, Part part)
{
    const SceneObject* holder = Content::part(root, part);
    return holder ? holder->component<SoundSource>() : nullptr;
}

SceneObject& instantiate(const Bundle& bundle, SceneObject& parent)
{
    SceneObject& root = bundle.instantiate(&parent);
    // Tested first, so a component that the bundle brought is kept and not doubled.
    if (!root.component<DestroyModelPrefab>())
        root.addComponent<DestroyModelPrefab>();
    if (!root.component<TrackerObjectManager>())
        root.addComponent<TrackerObjectManager>();
    return root;
}

void ensurePlaying(SoundSource* source)
{
    if (source && !source->isPlaying())
        source->play();
}

void ensurePaused(SoundSource* source)
{
    if (source && source->isPlaying())
        source->pause();
}

} // namespace orbicard::Content
