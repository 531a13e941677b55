/*
 * Turns the tracker state into the visibility of one named child every frame, and into music
 * requests only when that state changes.
 */
#include "ar/behaviours/MovdlOffCardMode.h"

#include "ar/Current.h"
#include "ar/viewer/Content.h"
#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/SoundSource.h"

namespace orbicard {

MovdlOffCardMode::MovdlOffCardMode(const ComponentValues& values)
    : is_PlaneMuisc(values.component<SoundSource>(u"is_PlaneMuisc"))
{
}

void MovdlOffCardMode::onFrame()
{
    SceneObject* craft = object().find(u"FeiJi_CKH");
    if (!craft || Current::TrackerType == TargetTrackerType::Nothing)
        return;
    const bool isOnCard = Current::TrackerType == TargetTrackerType::AtTarget;
    craft->setActive(isOnCard);
    // Stores the new state and yields the old one. The flag starts true, so the first frame on the
    // card starts the music.
    const bool wasHeld = std::exchange(is_MusicPlay, !isOnCard);
    if (isOnCard && wasHeld)
        Content::ensurePlaying(is_PlaneMuisc);
    else if (!isOnCard && !wasHeld)
        Content::ensurePaused(is_PlaneMuisc);
}

} // namespace orbicard
