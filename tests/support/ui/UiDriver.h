#pragma once

#include "platform/ui/Widget.h"

#include <QImage>

#include <functional>
#include <memory>

class QAnimationDriver;

namespace orbicard {

/// Works the UI as a user would, with real pointer and key events. While it exists, the packages'
/// animations follow the app's clock, and a warning from QML fails the test.
/// Make it after the frame loop and before the `UiRoot`.
class UiDriver : public Tracked {
public:
    /// `nextFrame` lets one frame pass.
    explicit UiDriver(std::function<void()> nextFrame);
    ~UiDriver();

    /// Opens the system window at a size in pixels, or resizes it, and waits for that.
    void showWindow(QSize size = {540, 960});

    /// In window pixels.
    [[nodiscard]] static QPoint centreOf(const Widget& widget);

    /// Taps the middle of `widget`; whatever lies on top there gets the tap.
    /// Fails the test when the widget is not on screen.
    void tap(const Widget& widget);
    void tapAt(QPoint point);

    void press(const Widget& widget);
    void pressAt(QPoint point);

    /// Moves the pointer by `distance` UI units, a step each frame.
    void moveBy(QPointF distance, int frames = 10);
    void release();

    /// Presses, moves, comes to a halt and lets go.
    void drag(const Widget& widget, QPointF distance);

    /// As `drag`, but lets go while still moving.
    void flick(const Widget& widget, QPointF distance);

    /// Two real fingers about the window's middle, going from one distance to another, in pixels.
    void pinch(int from, int to);

    /// Types into whatever has the keyboard: ASCII as keys, the rest through the input method.
    void type(const QString& text);
    void pressKey(Qt::Key key);

    /// The window's pixels. When ORBICARD_SCREENSHOTS names a folder, they go to `name`.png there.
    QImage screenshot(const QString& name);

    /// When ORBICARD_SCREENSHOTS is set, saves the screen as a narrow phone, a tablet and the usual
    /// window show it.
    void screenshotAllSizes(const QString& name);

private:
    void advanceAnimations();

    std::function<void()> m_nextFrame;
    std::unique_ptr<QAnimationDriver> m_animations;
    QPointF m_pointer;
};

} // namespace orbicard
