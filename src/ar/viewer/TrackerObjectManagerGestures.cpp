/*
 * Turns touches and mouse movement into rotation, scaling and shifting of the content object. One
 * pointer rotates it; two fingers scale or drag it, depending on whether the content is on its
 * card and how far apart they are. Pinch and drag both store the touches, so that the next pinch
 * frame measures its change from there. `UpDownRotate`, which follows the tracking state, decides
 * whether one pointer may also tilt.
 */
#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"

#include <QLineF>
#include <QtMath>

namespace orbicard {
namespace {

constexpr float pinchPixelsPerUnit = 100;
constexpr float smallestScale = 0.3F;
constexpr float largestScale = 3;
/// Fingers whose distance changes by this many pixels in a frame are not dragging.
constexpr float dragTolerance = 10;

float distanceBetween(const Touch& first, const Touch& second)
{
    return static_cast<float>(QLineF(first.position, second.position).length());
}

bool isOnePointerDragging()
{
    const Input& input = Input::current();
    if (input.touches().size() == 1 && input.touches()[0].phase == Touch::Phase::Moved)
        return true;
    const RuntimePlatform platform = Device::current().platform();
    return input.isMouseHeld() && platform != RuntimePlatform::Android &&
           platform != RuntimePlatform::IPhone;
}

} // namespace

void TrackerObjectManager::turnWithOneFinger()
{
    if (!isOnePointerDragging() || Current::ResourceCateImage ||
        Current::TrackerType == TargetTrackerType::Nothing)
        return;
    if (Current::TrackerType == TargetTrackerType::AtTarget)
        UpDownRotate = false;

    const QPointF movement = Input::current().pointerMovement();
    const auto right = static_cast<float>(movement.x());
    const auto up = static_cast<float>(-movement.y());
    // The movement gives only axis and direction, the frame time gives the amount: at a speed of
    // 90 and 60 frames a second, a turn is 1.5 degrees.
    const float degrees = rotateSpeed * FrameLoop::current().dt();
    if (std::abs(right) >= std::abs(up)) {
        if (right != std::exchange(tempMouseXh, right))
            object().turnAboutOwnAxis(zAxis, right > 0 ? degrees : -degrees);
    } else if (UpDownRotate) {
        object().turnAboutWorldAxis(xAxis, up > 0 ? degrees : -degrees);
    }
}

void TrackerObjectManager::followTwoFingers()
{
    const std::vector<Touch>& touches = Input::current().touches();
    if (isModelOnCard()) {
        UpDownRotate = false;
        if (touches.size() == 2)
            pinch(touches[0], touches[1]);
    } else if (Current::TrackerType == TargetTrackerType::OffTarget) {
        // Off the card, tilting is open only while the content does not turn by itself.
        UpDownRotate = !AutoRotate;
        if (touches.size() < 2)
            return;
        const float distance = distanceBetween(touches[0], touches[1]);
        if (distance >= static_cast<float>(screenWidth))
            pinch(touches[0], touches[1]);
        else
            drag(touches, distance);
    }
}

void TrackerObjectManager::pinch(const Touch& first, const Touch& second)
{
    const float spread = distanceBetween(first, second) - distanceBetween(oldTouch1, oldTouch2);
    oldTouch1 = first;
    oldTouch2 = second;
    // A second finger that has just landed has no earlier position of its own, so this frame only
    // stores the touches.
    if (second.phase == Touch::Phase::Began)
        return;

    // Fingers going from 300 to 350 pixels apart add 50 / 100 = 0.5 to each axis.
    const QVector3D scale = object().localScale() + unitScale * (spread / pinchPixelsPerUnit);
    const auto [least, most] = std::minmax({scale.x(), scale.y(), scale.z()});
    // A scale beyond the limits is dropped, not clamped: at 2.8, a step of 0.5 leaves 2.8.
    if (least >= smallestScale && most <= largestScale)
        object().setLocalScale(scale);
}

void TrackerObjectManager::drag(const std::vector<Touch>& touches, float fingerDistance)
{
    // Should the fingers spread into a pinch, that starts from here and not from an earlier one.
    oldTouch1 = touches[0];
    oldTouch2 = touches[1];

    const Scene& scene = Scene::current();
    const SceneObject& camera = scene.mainCamera().object();
    const float halfView = std::tan(qDegreesToRadians(scene.mainCamera().fieldOfView() / 2));
    const bool isSteady = std::abs(fingerDistance - tempCentimters) < dragTolerance;
    for (const Touch& touch : touches) {
        if (touch.phase == Touch::Phase::Began) {
            pickedObject = &object();
        } else if (touch.phase == Touch::Phase::Ended) {
            pickedObject = nullptr;
        } else if (touch.phase == Touch::Phase::Moved && pickedObject && isSteady) {
            const QVector3D position = pickedObject->worldPosition();
            // With a field of view of 60 degrees and a distance of 2, this is about 1.15, so a
            // finger crossing a tenth of the screen's width shifts the content by about 0.115. The
            // position is read anew for each touch, so the shifts of two fingers add up.
            const float reach = position.distanceToPoint(camera.worldPosition()) * halfView;
            const QVector3D share(QPointF(touch.movement.x() / scene.screenSize().width(),
                                          -touch.movement.y() / scene.screenSize().height()));
            pickedObject->setWorldPosition(position +
                                           camera.worldRotation().rotatedVector(share * reach));
        }
    }
    // Stored after unsteady frames too, so the next frame is compared with this one.
    tempCentimters = fingerDistance;
}

} // namespace orbicard
