/*
 * Copies the tracker state to each direct child every frame; while it is Nothing, they stay as
 * they are.
 */
#include "ar/behaviours/OffTargetCardHiding.h"

#include "ar/Current.h"

namespace orbicard {

void OffTargetCardHiding::onFrame()
{
    if (Current::TrackerType == TargetTrackerType::Nothing)
        return;
    for (int i = 0; i < hideObj->childCount(); ++i)
        hideObj->child(i)->setActive(Current::TrackerType == TargetTrackerType::AtTarget);
}

} // namespace orbicard
