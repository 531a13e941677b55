/*
 * Turns window events into input that stays the same for a whole frame. What happens between
 * frames gathers in m_next and m_fingers; beginFrame, in the Input phase, carries it over to m_now
 * and m_touches, which the getters read. Right-button drags and wheel turns enter m_fingers as
 * pairs with negative ids, so they are published in the same way as real fingers.
 */
#include "platform/scene/Input.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <QMouseEvent>

#include <algorithm>

namespace orbicard {
namespace {

// Stand-in fingers come in pairs, `id` and `id + 1`; real ones have ids from 0.
constexpr int dragFingers = -10;
constexpr int pinchFingers = -20;

constexpr double dragFingerDistance = 20;
constexpr double pinchPixelsPerNotch = 10;
constexpr float mostNotchesPerPinch = 3;

} // namespace

Input::Input()
{
    FrameLoop::current().on(FrameLoop::Phase::Input).add({this, &Input::beginFrame});
}

void Input::handleEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handleMouse(static_cast<const QMouseEvent&>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<const QTouchEvent&>(event));
        break;
    case QEvent::TouchCancel:
        // Fingers are marked rather than erased, so that publishTouches can still report their
        // end.
        for (Finger& finger : m_fingers)
            finger.isLifted = true;
        break;
    case QEvent::Wheel:
        // Fine wheels send parts of a notch: an angle of 30 adds 0.25, and one of 120 adds 1.
        m_next.wheel +=
            static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) /
            static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
        break;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (!key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back))
            m_next.backKeyReleased = true;
        break;
    }
    default:
        break;
    }
}

void Input::handleMouse(const QMouseEvent& event)
{
    // Qt repeats a touch that nothing accepted as mouse events.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;

    if (event.type() == QEvent::MouseMove)
        m_next.pointerMovement += event.position() - m_mousePosition;
    m_mousePosition = event.position();
    m_next.isMouseHeld = event.buttons().testFlag(Qt::LeftButton);
    // This stays set until the next frame even if the button is up again by then, so a quick click
    // is not lost.
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton)
        m_next.pointerWentDown = true;

    if (event.buttons().testFlag(Qt::RightButton)) {
        placePair(dragFingers, event.position(), dragFingerDistance);
    } else {
        lift(dragFingers);
        lift(dragFingers + 1);
    }
}

void Input::handleTouch(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchBegin)
        m_next.pointerWentDown = true;
    for (const QEventPoint& point : event.points()) {
        // Placed before it is lifted, so that the last stretch of its movement counts.
        place(point.id(), point.position());
        if (point.state() == QEventPoint::Released)
            lift(point.id());
    }
}

void Input::place(int id, QPointF position)
{
    // A lifted finger no longer matches, so an id used again before the next frame starts a new
    // finger, and the old one still ends.
    for (Finger& finger : m_fingers) {
        if (finger.id == id && !finger.isLifted) {
            finger.position = position;
            return;
        }
    }
    m_fingers.push_back({id, position});
}

void Input::placePair(int firstId, QPointF centre, double distance)
{
    place(firstId, centre - QPointF(distance / 2, 0));
    place(firstId + 1, centre + QPointF(distance / 2, 0));
}

void Input::lift(int id)
{
    for (Finger& finger : m_fingers)
        finger.isLifted |= finger.id == id;
}

bool Input::isDown(int id) const
{
    return std::ranges::find(m_fingers, id, &Finger::id) != m_fingers.end();
}

void Input::beginFrame()
{
    // Holding lasts until an event says otherwise, so it alone is carried over; the rest starts
    // anew.
    m_now = std::exchange(m_next, {.isMouseHeld = m_next.isMouseHeld});
    m_unplayedWheel += m_now.wheel;
    // This must come before publishTouches, which shows the fingers placed here in the same frame.
    playWheelAsPinch();
    publishTouches();
    if (!m_touches.empty())
        m_now.pointerMovement = m_touches.front().movement;
}

// A pinch takes two frames: the fingers come down half a screen apart, then move and lift.
void Input::playWheelAsPinch()
{
    const QRectF screen(QPointF(), Scene::current().screenSize());
    // On a screen 1000 pixels wide the fingers start 500 apart, and 2 notches spread them to 520.
    // Of 5 notches this pinch plays 3, and the other 2 wait for a second pinch.
    if (isDown(pinchFingers)) {
        const float notches =
            std::clamp(m_unplayedWheel, -mostNotchesPerPinch, mostNotchesPerPinch);
        m_unplayedWheel -= notches;
        placePair(pinchFingers, screen.center(),
                  screen.width() / 2 + notches * pinchPixelsPerNotch);
        lift(pinchFingers);
        lift(pinchFingers + 1);
    } else if (!m_fingers.empty()) {
        // Turns made while other fingers are down are dropped, not saved up for later.
        m_unplayedWheel = 0;
    } else if (m_unplayedWheel != 0) {
        placePair(pinchFingers, screen.center(), screen.width() / 2);
    }
}

void Input::publishTouches()
{
    // Fingers keep their order and new ones join at the end, so both lists line up by index.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    const std::size_t known = m_touches.size();
    for (std::size_t i = 0; i < m_fingers.size(); ++i) {
        const Finger& finger = m_fingers[i];
        if (i >= known) {
            // A finger that came down and lifted between two frames still shows as Began here, and
            // ends in the next frame.
            m_touches.push_back({.id = finger.id, .position = finger.position});
            continue;
        }
        Touch& touch = m_touches[i];
        touch.movement = finger.position - std::exchange(touch.position, finger.position);
        touch.phase = finger.isLifted           ? Touch::Phase::Ended
                      : touch.movement.isNull() ? Touch::Phase::Still
                                                : Touch::Phase::Moved;
    }
    // Only fingers published before this frame may go, as new ones have yet to show their end.
    // Going backwards keeps the remaining indices valid.
    for (std::size_t i = known; i-- > 0;) {
        if (m_fingers[i].isLifted)
            m_fingers.erase(m_fingers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace orbicard
