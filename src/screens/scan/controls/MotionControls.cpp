/*
 * Lets the user toggle a model's auto-rotation and step its animations, always acting on whatever
 * content is current at the tap. No model is kept here: refresh and the click handlers look the
 * components up anew, so owners can call refresh repeatedly as content comes and goes.
 */
#include "screens/scan/controls/MotionControls.h"

#include "ar/Current.h"
#include "ar/behaviours/PlayAnimationController.h"
#include "ar/behaviours/SpecialEffectsPlay.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

namespace orbicard {
namespace {

void stepAnimation()
{
    // The counter is raised before the call, so a curMotion of 0 plays motion 1. Content that has
    // both components gets both effects from one tap.
    if (auto* motions = Current::contentComponent<PlayAnimationController>())
        motions->Effect(++motions->curMotion);
    if (auto* effect = Current::contentComponent<SpecialEffectsPlay>())
        effect->Effect();
}

} // namespace

MotionControls::MotionControls(const Window& screen, Pose poseAtSwitch)
    : m_rotation(screen.child<Button>("ButtonAutoRotation")),
      buttonAnim(screen.child<Button>("ButtonAnim")),
      m_poseAtSwitch(std::move(poseAtSwitch))
{
    m_rotation.onClick().add({this, &MotionControls::switchRotation});
    buttonAnim.onClick().add(&stepAnimation);
}

void MotionControls::refresh()
{
    const auto* viewer = Current::contentComponent<TrackerObjectManager>();
    // AutoRotate wins when both flags are set. With neither flag, or without a viewer, the icon
    // stays as it was.
    if (viewer && viewer->AutoRotate)
        m_rotation.setIcon(QStringLiteral("ui://Panel_ScanitPage/Rotation"));
    else if (viewer && viewer->UpDownRotate)
        m_rotation.setIcon(QStringLiteral("ui://Panel_ScanitPage/FreeRotation"));
    buttonAnim.setVisible(Current::contentComponent<PlayAnimationController>() ||
                          Current::contentComponent<SpecialEffectsPlay>());
}

void MotionControls::switchRotation()
{
    PlatformUtils::TDAA_CUSTOM("扫描_自动旋转", "自动旋转");
    auto* viewer = Current::contentComponent<TrackerObjectManager>();
    if (!viewer || Current::ResourceCateImage)
        return;
    // The pose is asked for and applied while AutoRotate still has its old value, so the callback
    // can tell which way the switch is going.
    viewer->object().setLocalEulerAngles(m_poseAtSwitch(*viewer));
    viewer->AutoRotate = !viewer->AutoRotate;
}

} // namespace orbicard
