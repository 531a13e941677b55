/*
 * Moves and scales one picture from touch or wheel input, and remembers the place and scale it had
 * at construction. Dragging is left to the button itself, while scaling is applied to its icon.
 * followFingers compares the two touches with those of the frame before, so it must run every
 * frame for a pinch to be smooth.
 */
#include "screens/scan/viewer/ImageGestures.h"

#include "frame/HalvoDebug.h"
#include "platform/scene/Math.h"
#include "platform/ui/Button.h"

#include <QLineF>

namespace orbicard {
namespace {

constexpr double pixelsPerScaleStep = 100;
constexpr double smallestScale = 0.5;
constexpr double largestScale = 5;
constexpr float wheelAxisPerNotch = 0.1F;
constexpr float scalePerWheelAxis = 5;

double distance(const Touch& a, const Touch& b)
{
    return QLineF(a.position, b.position).length();
}

bool isAllowed(double scale)
{
    return scale >= smallestScale && scale <= largestScale;
}

QVector3D asVector(QSizeF scale)
{
    return QVector3D(QPointF(scale.width(), scale.height()));
}

} // namespace

ImageGestures::ImageGestures(Button& image)
    : gButtonImage(image),
      m_icon(image.child("icon")),
      imagePosition(image.position()),
      imageScale(m_icon.scale())
{
    image.setDraggable(true);
    image.onClick().add({this, &ImageGestures::IsDoubleClick});
}

// The present state is compared with the remembered home, but the scale then set is the argument,
// which may differ from the home scale.
void ImageGestures::restoreIfChanged(QSizeF scale)
{
    if (!nearlyEqual(QVector3D(gButtonImage.position()), QVector3D(imagePosition)) ||
        !nearlyEqual(asVector(m_icon.scale()), asVector(imageScale)))
        restore(scale);
}

void ImageGestures::restore(QSizeF scale)
{
    gButtonImage.setPosition(imagePosition);
    m_icon.setScale(scale);
}

void ImageGestures::IsDoubleClick(const Click& click)
{
    if (!click.isDouble)
        return;
    HalvoDebug::Log("双击重置图片大小");
    restore({1, 1});
}

void ImageGestures::followFingers()
{
    const std::vector<Touch>& touches = Input::current().touches();
    // A mouse is no touch, so with none the picture must be draggable too.
    if (touches.size() <= 2)
        gButtonImage.setDraggable(touches.size() < 2);
    if (touches.size() != 2)
        return;

    // When the second finger has just landed, the stored touches are from an earlier pinch, so
    // this frame only records the new ones. After that, fingers moving from 200 to 250 pixels
    // apart add 50 / 100 = 0.5 to the scale.
    if (touches[1].phase != Touch::Phase::Began) {
        const double change = (distance(touches[0], touches[1]) - distance(oldTouch1, oldTouch2)) /
                              pixelsPerScaleStep;
        const QSizeF scale = m_icon.scale() + QSizeF(change, change);
        // A step beyond the limits is dropped whole, not clamped: 4.8 plus 0.5 leaves 4.8.
        if (isAllowed(scale.width()) && isAllowed(scale.height()))
            m_icon.setScale(scale);
    }
    oldTouch1 = touches[0];
    oldTouch2 = touches[1];
}

void ImageGestures::zoomByWheel()
{
    const float axis = Input::current().wheel() * wheelAxisPerNotch;
    if (axis == 0)
        return;
    if (axis * mouseExtendScale < 0)
        mouseExtendScale = 0;
    // A wheel value of 1 gives an axis of 0.1 and adds 0.5, so a first turn upwards takes 1 to
    // 1.5.
    mouseExtendScale += axis * scalePerWheelAxis;
    m_icon.setScale(mouseExtendScale);
    HalvoDebug::Log((axis < 0 ? "Zoom Out:\t" : "Zoom In:\t") + QString::number(mouseExtendScale));
}

} // namespace orbicard
