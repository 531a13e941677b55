#pragma once

#include "platform/scene/Input.h"

#include <QSizeF>

namespace orbicard {

class Button;
class Widget;
struct Click;

/// Lets the viewer's picture be dragged, pinched, and put back by a double tap.
class ImageGestures : public Tracked {
public:
    /// `image` is dragged, and its child "icon" is scaled. Their present place and scale are home.
    explicit ImageGestures(Button& image);

    /// If the picture has been moved or scaled, puts it back at `scale`.
    void restoreIfChanged(QSizeF scale);

    /// Once a frame.
    void followFingers();

    /// Scales the picture by how far the wheel has turned in one direction. It is an alternative to
    /// `followFingers`, which already takes the wheel for a pinch.
    void zoomByWheel();

private:
    void IsDoubleClick(const Click& click);
    void restore(QSizeF scale);

    Button& gButtonImage;
    Widget& m_icon;
    QPointF imagePosition;
    QSizeF imageScale;
    Touch oldTouch1;
    Touch oldTouch2;
    float mouseExtendScale = 1;
};

} // namespace orbicard
