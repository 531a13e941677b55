/*
 * Turns the presses and taps of a `PressArea` into clicks, double clicks and long presses. A press
 * starts a timer if someone listens for long presses; when it fires, `held` marks the press so
 * that the tap which ends it is not a click as well.
 */
#include "platform/ui/Button.h"

#include "platform/core/Timers.h"
#include "platform/ui/List.h"
#include "platform/ui/quick/PressArea.h"

namespace orbicard {
namespace {

constexpr Seconds doubleClickTime = 0.35s;

PressArea& areaOf(const Button& button)
{
    // The cast is unchecked, so a button's item must be a `PressArea`.
    return static_cast<PressArea&>(button.item());
}

} // namespace

void Button::onCreated()
{
    PressArea* area = &areaOf(*this);
    QObject::connect(area, &PressArea::tapped, area, [this] { tapped(); });
    QObject::connect(area, &PressArea::pressedChanged, area, [this] { pressChanged(); });
}

void Button::click(bool isDouble)
{
    m_onClick.raise({*this, isDouble});
    if (m_list)
        m_list->onItemClick().raise(*this);
}

bool Button::isSelected() const
{
    return field("selected").toBool();
}

void Button::setSelected(bool selected)
{
    setField("selected", selected);
}

bool Button::isDraggable() const
{
    return areaOf(*this).isDraggable();
}

void Button::setDraggable(bool draggable)
{
    areaOf(*this).setDraggable(draggable);
}

void Button::tapped()
{
    if (std::exchange(m_wasHeld, false))
        return;
    const Seconds now = Clock::elapsed();
    const bool isDouble = m_lastTap && now - *m_lastTap <= doubleClickTime;
    // A double click forgets its taps, so a third starts afresh: taps at 0, 0.3 and 0.6 s give a
    // single, a double and a single click.
    m_lastTap = isDouble ? std::nullopt : std::optional(now);
    click(isDouble);
}

void Button::pressChanged()
{
    if (!m_onLongPress.hasListeners())
        return;
    if (areaOf(*this).isPressed()) {
        // Cleared at each press, since an earlier hold may have ended without a tap to use up the
        // mark.
        m_wasHeld = false;
        Timers::after(m_longPress.trigger, {this, &Button::held});
    } else {
        Timers::remove({this, &Button::held});
    }
}

void Button::held()
{
    // Returning without a new timer also ends the repeats for this press, even if the finger comes
    // back.
    if (areaOf(*this).stray() > m_longPress.radius)
        return;
    m_wasHeld = true;
    Timers::after(m_longPress.repeat, {this, &Button::held});
    m_onLongPress.raise();
}

} // namespace orbicard
