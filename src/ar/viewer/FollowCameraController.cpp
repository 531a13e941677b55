#include "ar/viewer/FollowCameraController.h"

#include "ar/Current.h"
#include "ar/viewer/Content.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/Scene.h"
#include "platform/vision/CardAnchor.h"

namespace orbicard {
namespace {

constexpr Seconds doubleTapTime = 0.2s;
// Shares of the remaining way, per second.
constexpr float resetRate = 30;
constexpr float glideBackRate = 100;

float shareThisFrame(float rate)
{
    return FrameLoop::current().dt() * rate;
}

/// Not by Euler angles, which are ambiguous in the very pose that the anchors have.
bool isSameRotation(QQuaternion a, QQuaternion b)
{
    return std::min((a - b).lengthSquared(), (a + b).lengthSquared()) < 1e-10F;
}

/// Moves `object` a frame's share of the way to a local pose; true once it is there. Easing in
/// floats stalls just short of its goal, so the last hair's breadth is a jump.
bool approach(SceneObject& object, QVector3D position, QQuaternion rotation, float rate)
{
    const QVector3D nextPosition = lerp(object.localPosition(), position, shareThisFrame(rate));
    const QQuaternion nextRotation = slerp(object.localRotation(), rotation, shareThisFrame(rate));
    const bool isThere =
        nearlyEqual(nextPosition, position) && isSameRotation(nextRotation, rotation);
    object.setLocalPosition(isThere ? position : nextPosition);
    object.setLocalRotation(isThere ? rotation : nextRotation);
    return isThere;
}

bool approachUnitScale(SceneObject& object)
{
    object.setLocalScale(lerp(object.localScale(), unitScale, shareThisFrame(resetRate)));
    return nearlyEqual(object.localScale(), unitScale);
}

/// Flat content lies on its card, but off the card it must turn to face the camera.
void turnFlatContent(float degreesAboutX)
{
    SceneObject* surface = Content::part(Current::TrackerObject, Content::Part::Model);
    if (surface && Current::ResourceCateImage)
        surface->setLocalEulerAngles({degreesAboutX, 0, 0});
}

constexpr float facingCamera = -90;

} // namespace

FollowCameraController::FollowCameraController(std::vector<Weak<SceneObject>> anchors)
    : OverlayPosition(std::move(anchors))
{
}

FollowCameraController* FollowCameraController::inScene()
{
    return Scene::current().componentAt<FollowCameraController>(u"3D");
}

void FollowCameraController::PlayAnimationTo3D()
{
    turnFlatContent(facingCamera);
    mAugmentationObject = Current::TrackerObjectTarget;
    mDoAnimationTo2D = true;
    mDoAnimationTo3D = false;
    mOverlayShown = true;
}

void FollowCameraController::PlayAnimationTo2D()
{
    mAugmentationObject = Current::TrackerObject;
    mDoAnimationTo2D = false;
    if (std::exchange(mOverlayShown, false) && mAugmentationObject) {
        mAugmentationObject->setLocalPosition(anchor().localPosition());
        mDoAnimationTo3D = true;
    }
}

void FollowCameraController::OnPointerClick()
{
    const Seconds now = Clock::elapsed();
    if (now - std::exchange(t1, now) < doubleTapTime)
        isDoubleClick = true;
}

void FollowCameraController::onFrame()
{
    if (Input::current().pointerWentDown())
        OnPointerClick();

    auto* viewer = Current::contentComponent<TrackerObjectManager>();
    if (viewer) {
        if (isDoubleClick || isOffTarget || mDoAnimationTo2D)
            cameraFollowObjectIndex = viewer->cameraFollowObjectIndex;
        if (isDoubleClick)
            reset(*viewer);
        if (isOffTarget)
            flyLateContent();
        if (mDoAnimationTo2D)
            flyOff();
    } else {
        // Taps on some other screen are not meant for whichever content comes next.
        isDoubleClick = false;
    }
    if (mDoAnimationTo3D && mAugmentationObject)
        glideBack();
}

void FollowCameraController::reset(TrackerObjectManager& viewer)
{
    SceneObject& content = viewer.object();
    viewer.AutoRotate = false;
    bool isThere = approachUnitScale(content);
    if (PlatformUtils::IsShwoModelPanel) {
        HalvoDebug::Log("复位模型");
        content.setLocalPosition(previewPosition);
        content.setLocalEulerAngles(viewer.recordedRotation());
    } else {
        isThere &= approach(content, {}, object().localRotation(), resetRate);
    }
    if (isThere) {
        isDoubleClick = false;
        viewer.UpDownRotate = true;
    }
}

void FollowCameraController::flyLateContent()
{
    isOffTarget = isAdrift(Current::TrackerObjectTarget);
    if (!isOffTarget)
        return;
    // So that it comes back onto its card like any other content.
    mOverlayShown = true;
    turnFlatContent(facingCamera);
    isOffTarget = !approachAnchor(*Current::TrackerObjectTarget);
}

void FollowCameraController::flyOff()
{
    mDoAnimationTo2D = isAdrift(mAugmentationObject);
    if (mDoAnimationTo2D && approachAnchor(*mAugmentationObject)) {
        mDoAnimationTo2D = false;
        HalvoDebug::Log("脱卡已到指定位置");
    }
}

void FollowCameraController::glideBack()
{
    turnFlatContent(0);
    if (approach(*mAugmentationObject, {}, {}, glideBackRate)) {
        isDoubleClick = true;
        mDoAnimationTo3D = false;
        HalvoDebug::Log("回到卡上已到指定位置");
    }
}

/// A flight may outlast its content, and must not pull at a card that is being tracked again.
bool FollowCameraController::isAdrift(const SceneObject* target)
{
    const CardAnchor* card = target ? target->component<CardAnchor>() : nullptr;
    return target && !(card && card->isTracked());
}

bool FollowCameraController::approachAnchor(SceneObject& target) const
{
    return approach(target, anchor().localPosition(), anchor().localRotation(), offCardSeppt);
}

const SceneObject& FollowCameraController::anchor() const
{
    const auto index = static_cast<std::size_t>(cameraFollowObjectIndex);
    return *OverlayPosition.at(index < OverlayPosition.size() ? index : 0);
}

} // namespace orbicard
