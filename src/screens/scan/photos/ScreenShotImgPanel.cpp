/*
 * Presents a photo with the outcome of its save, and watches for a reason to go back to scanning.
 * While shown, it listens for finished saves and compares the current target with the remembered
 * one on every frame. OnHide undoes both registrations made by OnShown, so repeated showings do
 * not stack them.
 */
#include "screens/scan/photos/ScreenShotImgPanel.h"

#include "ar/Current.h"
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/ui/Button.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"

namespace orbicard {
namespace {

std::optional<QString> currentTargetName()
{
    const SceneObject* target = Current::TrackerObjectTarget;
    return target ? std::optional(target->name()) : std::nullopt;
}

} // namespace

void ScreenShotImgPanel::OnInitPanel()
{
    child<Button>("ButtonBack").onClick().add({this, &ScreenShotImgPanel::goBack});
    m_tips.emplace(*this);
    // Picks up a result that was left before this panel began to listen.
    ImageSaved();
}

void ScreenShotImgPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin("已拍照");
    ScreenShotImgGloader::inScene()->onImageSaved.add({this, &ScreenShotImgPanel::ImageSaved});
    // Clears a failure notice from an earlier photo; this photo's own result arrives through
    // ImageSaved.
    m_tips->hideFailed();
    trackerObjectNmae = currentTargetName();
    Timers::everyFrame({this, &ScreenShotImgPanel::InfoScanitPanel});
}

void ScreenShotImgPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd("已关拍照");
    m_tips->hideFailed();
    ScreenShotImgGloader::inScene()->onImageSaved.removeAllOf(this);
    Timers::remove({this, &ScreenShotImgPanel::InfoScanitPanel});
}

void ScreenShotImgPanel::ImageSaved()
{
    m_tips->showResult();
}

void ScreenShotImgPanel::InfoScanitPanel()
{
    const std::optional<QString> target = currentTargetName();
    // Losing the card keeps the photo on screen. If there was no card at first, any card found
    // counts as new, because a name never equals an empty optional.
    if (target && target != trackerObjectNmae)
        returnToScanning();
}

void ScreenShotImgPanel::goBack()
{
    returnToScanning();
    // Only the back button restarts recognition here; when another card ends the showing, it has
    // been found already.
    ImageCloudRecognizerController::inScene()->StartAutoResolve();
}

void ScreenShotImgPanel::returnToScanning()
{
    ToOtherPanel(UIPanelType::ScanitPanel);
    child("ScreenShotImgTexture").setVisible(false);
    child("ButtonBack").setVisible(false);
}

} // namespace orbicard
