#pragma once

#include "platform/core/Service.h"
#include "platform/core/Tracked.h"

#include <QPointF>

#include <vector>

class QEvent;
class QMouseEvent;
class QTouchEvent;

namespace orbicard {

/// One finger in one frame. Positions are window pixels from the top left, so y grows downwards.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    QPointF position;
    /// Since the last frame.
    QPointF movement;
};

/// Touch, mouse and key input, gathered between frames and held steady during one.
///
/// So that every gesture can be made with a mouse, the wheel appears as two fingers pinching, far
/// apart, and a drag with the right button as two fingers close together.
class Input : public Service<Input>, public Tracked {
public:
    Input();

    /// Takes note of one of the window's events; it consumes none.
    void handleEvent(const QEvent& event);

    /// In the order in which they came down; a lifted finger is listed for one more frame.
    [[nodiscard]] const std::vector<Touch>& touches() const { return m_touches; }

    /// The left mouse button is held.
    [[nodiscard]] bool isMouseHeld() const { return m_now.isMouseHeld; }
    /// The left mouse button or a first finger went down in this frame.
    [[nodiscard]] bool pointerWentDown() const { return m_now.pointerWentDown; }
    /// How far the mouse, or the first finger, moved in this frame; y grows downwards.
    [[nodiscard]] QPointF pointerMovement() const { return m_now.pointerMovement; }
    /// Notches that the wheel turned in this frame; positive is away from the user.
    [[nodiscard]] float wheel() const { return m_now.wheel; }
    /// The back key, which is Escape on a keyboard, was released in this frame.
    [[nodiscard]] bool backKeyReleased() const { return m_now.backKeyReleased; }

private:
    struct State {
        bool isMouseHeld = false;
        bool pointerWentDown = false;
        bool backKeyReleased = false;
        QPointF pointerMovement;
        float wheel = 0;
    };

    /// A finger as the events last described it.
    struct Finger {
        int id;
        QPointF position;
        bool isLifted = false;
    };

    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);
    void place(int id, QPointF position);
    void placePair(int firstId, QPointF centre, double distance);
    void lift(int id);
    [[nodiscard]] bool isDown(int id) const;

    void beginFrame();
    void playWheelAsPinch();
    void publishTouches();

    State m_now;
    State m_next;
    std::vector<Finger> m_fingers;
    std::vector<Touch> m_touches;
    QPointF m_mousePosition;
    float m_unplayedWheel = 0;
};

} // namespace orbicard
