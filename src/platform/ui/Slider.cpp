/*
 * Turns the item's `moved()` signal into an event once the item exists.
 */
#include "platform/ui/Slider.h"

namespace orbicard {

void Slider::onCreated()
{
    listen("moved()", [this] { m_onChanged.raise(); });
}

} // namespace orbicard
