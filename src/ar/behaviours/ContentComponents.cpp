/*
 * Fills the registry that maps a component's name, as text, to the C++ class to create for it.
 * Content loaded from a bundle can then bring its own behaviours, so this has to run before such a
 * bundle is read.
 */
#include "ar/behaviours/ContentComponents.h"

#include "ar/behaviours/Frames.h"
#include "ar/behaviours/ImageAlpha.h"
#include "ar/behaviours/MovdlOffCardMode.h"
#include "ar/behaviours/MoveByPath.h"
#include "ar/behaviours/OffTargetCardHiding.h"
#include "ar/behaviours/PlayAnimationController.h"
#include "ar/behaviours/SpecialEffectsPlay.h"
#include "ar/behaviours/VideoPlayerAgent.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "platform/scene/bundle/ComponentRegistry.h"

namespace orbicard {

void registerContentComponents()
{
    // The texts are what the registry matches, so they must stay as they are, odd spellings such
    // as "MovdlOffCardMode" included, even if a C++ class is renamed. A new content behaviour
    // needs its own row here.
    ComponentRegistry::add<DestroyModelPrefab>("DestroyModelPrefab");
    ComponentRegistry::add<TrackerObjectManager>("TrackerObjectManager");
    ComponentRegistry::add<Frames>("Frames");
    ComponentRegistry::add<ImageAlpha>("ImageAlpha");
    ComponentRegistry::add<MovdlOffCardMode>("MovdlOffCardMode");
    ComponentRegistry::add<MoveByPath>("MoveByPath");
    ComponentRegistry::add<OffTargetCardHiding>("OffTargetCardHiding");
    ComponentRegistry::add<PlayAnimationController>("PlayAnimationController");
    ComponentRegistry::add<SpecialEffectsPlay>("SpecialEffectsPlay");
    ComponentRegistry::add<VideoPlayerAgent>("VideoPlayerAgent");
}

} // namespace orbicard
