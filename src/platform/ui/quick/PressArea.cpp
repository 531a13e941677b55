/*
 * Follows one press from down to release and decides whether it was a tap or a drag. Leaving the
 * item does not cancel a tap, but releasing outside it, dragging or losing the grab does.
 */
#include "platform/ui/quick/PressArea.h"

#include "platform/ui/UiRoot.h"

#include <QLineF>

namespace orbicard {
namespace {

constexpr double dragThreshold = 12; // UI units

} // namespace

PressArea::PressArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PressArea::tap()
{
    // Going through the property emits selectedChanged, which a plain assignment would not.
    if (m_isSelectable)
        setProperty("selected", !m_isSelected);
    if (!m_isSilent)
        UiRoot::current().playClick();
    Q_EMIT tapped();
}

void PressArea::mousePressEvent(QMouseEvent* event)
{
    m_downAt = m_lastAt = inParent(*event);
    m_stray = 0;
    m_wasDragged = false;
    setPressed(true);
}

void PressArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = inParent(*event);
    m_stray = std::max(m_stray, QLineF(m_downAt, at).length());
    // Below the threshold m_lastAt stays put, so a first move of 13 units shifts the item by all
    // 13.
    if (m_stray < dragThreshold)
        return;
    if (m_isDraggable) {
        m_wasDragged = true;
        setPosition(position() + at - m_lastAt);
    }
    m_lastAt = at;
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    // This must be worked out before setPressed() clears the flag.
    const bool isTap = m_isPressed && !m_wasDragged && contains(event->position());
    setPressed(false);
    if (isTap)
        tap();
}

void PressArea::setPressed(bool pressed)
{
    if (std::exchange(m_isPressed, pressed) != pressed)
        Q_EMIT pressedChanged();
}

QPointF PressArea::inParent(const QMouseEvent& event) const
{
    // The item moves while dragged, so its own coordinates would shift under the pointer; the
    // parent's do not.
    return parentItem()->mapFromScene(event.scenePosition());
}

} // namespace orbicard
