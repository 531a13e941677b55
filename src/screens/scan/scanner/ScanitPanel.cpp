/*
 * Turns shared state, set by recognition, the loader and the viewer, into controls and screen
 * changes. Part of the work runs in OnUpdate, and part in polls that OnShown or OnUpdate registers
 * with Timers. Three of those polls wait for one event and remove themselves when it comes, so
 * they have to be registered again for the next one; ShowAudioCnEn keeps running. Most ways out
 * remove the content through DestoryModelPrefabs first, while taking a picture and opening the
 * image viewer leave it in place.
 */
#include "screens/scan/scanner/ScanitPanel.h"

#include "api/ArService.h"
#include "ar/Current.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/device/Device.h"
#include "platform/scene/ViewCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "platform/ui/UiRoot.h"
#include "platform/vision/CameraSource.h"
#include "screens/scan/photos/ListAtlasMyPanel.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"
#include "screens/scan/preview/VRShowModelBundle.h"
#include "screens/scan/scanner/ScantiTips.h"

namespace orbicard {
namespace {

constexpr auto pageName = "AR扫描";

// Picks the pose that MotionControls gets for a rotation switch. Auto-rotation and off-target
// content use the recorded rotation, whatever the present one is. At the target only the turn
// about y is kept, so (30, 45, 10) becomes (0, 45, 0); other tracker types keep the present
// angles.
QVector3D poseAtRotationSwitch(const TrackerObjectManager& viewer)
{
    const QVector3D now = viewer.object().localEulerAngles();
    if (viewer.AutoRotate || Current::TrackerType == TargetTrackerType::OffTarget)
        return viewer.recordedRotation();
    return Current::TrackerType == TargetTrackerType::AtTarget ? QVector3D(0, now.y(), 0) : now;
}

} // namespace

void ScanitPanel::OnInitPanel()
{
    ctrPopUpBack = &child<Controller>("PopUpBack");
    m_camera.emplace(*this);
    m_help.emplace(*this, "扫描_帮助", "BtnPopUp");
    setUpContentControls();
    setUpNavigation();
}

void ScanitPanel::setUpContentControls()
{
    m_narration.emplace(*this, "扫描_讲解音频");
    m_language.emplace(*this);
    m_motion.emplace(*this, &poseAtRotationSwitch);
    m_description.emplace(*this, TextDetailHeight::Grows);
    child<Button>("ButtonPopUp").onClick().add({this, &ScanitPanel::foldOrUnfold});
    child<Button>("ButtonRemake").onClick().add({this, &ScanitPanel::resetContent});
    child<Button>("ButtonDetails").onClick().add([this] {
        PlatformUtils::TDAA_CUSTOM("扫描_介绍", "介绍");
        if (Current::TrackerObject)
            m_description->lookUp(Current::TrackerObject->name());
    });
}

void ScanitPanel::setUpNavigation()
{
    child<Button>("BtnTakePicture").onClick().add({this, &ScanitPanel::takePicture});
    child<Button>("ButtonCatalogue").onClick().add([this] {
        leaveFor(UIPanelType::ListAtlasPanel, "ListAnimation");
    });
    child<Button>("ButtonMy").onClick().add([this] {
        leaveFor(UIPanelType::MyPagePanel, "GroupMyPage");
    });
    child<Button>("ButtonPhotoAlbum").onClick().add([this] {
        DestoryModelPrefabs();
        ToOtherPanel(UIPanelType::ListAtlasMyPanel);
        uiManager.panel<ListAtlasMyPanel>(UIPanelType::ListAtlasMyPanel).showStoredPhotos();
    });
    child<Button>("ButtonScanIt").onClick().add([this] {
        if (!Current::TrackerObject)
            ctrPopUpBack->setPage("Default");
    });
}

void ScanitPanel::OnShown()
{
    // This screen is see-through, so a panel left beneath it would cover the camera.
    for (const auto& [type, panel] : uiManager.UIPanelDict) {
        if (type != currentUIPanelType)
            panel->hide();
    }

    Device::current().display().setKeepAwake(true);
    PlatformUtils::ModelName = "";
    // The preview camera is turned on by VRShowModelBundle when it loads a model, and is turned
    // off again here for the scan screen.
    VRShowModelBundle::inScene().camera().setEnabled(false);
    if (ArService::IsLogin())
        PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);

    // Until the tips have been dismissed the camera is not enabled here; ScantiTips::dismiss does
    // that instead.
    if (ScantiTips::wasDismissed()) {
        HalvoDebug::Log("打开相机");
        ArService::CameraDevice()->setEnabled(true);
    } else {
        UiRoot::current().open<ScantiTips>();
    }

    Timers::everyFrame({this, &ScanitPanel::InfoLoadingPanel});
    // Content may still be there when the screen returns, for instance after a finished download.
    // Recognition and the "Default" page are for the case without any.
    if (!Current::TrackerObject) {
        ImageCloudRecognizerController::inScene()->StartAutoResolve();
        ctrPopUpBack->setPage("Default");
    }
    Timers::everyFrame({this, &ScanitPanel::ControllerModelManager});
    Timers::everyFrame({this, &ScanitPanel::ShowAudioCnEn});
}

void ScanitPanel::OnHide()
{
    Device::current().display().setKeepAwake(false);
    PlatformUtils::ModelName = "";
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
    m_language->hide();
    m_description->close();
}

void ScanitPanel::OnUpdate()
{
    // The flag asks for the image viewer. The poll of the same name clears it and makes the
    // switch.
    if (PlatformUtils::IsInfoScanitImagePanel)
        Timers::everyFrame({this, &ScanitPanel::IsInfoScanitImagePanel});
    m_camera->refresh();
    m_narration->refresh();
    m_motion->refresh();
    updatePopUp();
}

// Without content the page is left alone. With neither off-card mode nor a video player found, it
// becomes "Default". Otherwise it becomes "PopUp", unless the user has folded the controls or the
// image viewer is about to open; in those two cases the page stays as it is.
void ScanitPanel::updatePopUp()
{
    if (!Current::TrackerObject)
        return;
    const bool isViewerDue = Current::OpenOffCardMode && PlatformUtils::IsInfoScanitImagePanel;
    if (!Current::OpenOffCardMode && !Current::VideoPlayerAgentFound)
        ctrPopUpBack->setPage("Default");
    else if (!Current::videoPlayerTakeBack && !isViewerDue)
        ctrPopUpBack->setPage("PopUp");
}

void ScanitPanel::foldOrUnfold()
{
    // The choice is kept in Current as well as on the page, because updatePopUp runs with each
    // update and would otherwise unfold the controls again.
    Current::videoPlayerTakeBack = ctrPopUpBack->page() != "TakeBack";
    ctrPopUpBack->setPage(Current::videoPlayerTakeBack ? "TakeBack" : "PopUp");
}

void ScanitPanel::DestoryModelPrefabs()
{
    // Content that is still on its way would arrive behind the next screen.
    if (auto* loader = Current::targetComponent<InstantiateModelPrefab>())
        loader->abandonLoad();
    DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
    PlatformUtils::ModelName = "";
}

void ScanitPanel::resetContent()
{
    PlatformUtils::TDAA_CUSTOM("扫描_重置", "重置");
    if (!Current::TrackerObject)
        return;
    DestoryModelPrefabs();
    ctrPopUpBack->setPage("Default");
    // This poll removed itself when it found the content that has just been taken away, so it is
    // registered again to open the controls for the next.
    Timers::everyFrame({this, &ScanitPanel::ControllerModelManager});
}

// Unlike leaveFor, this neither disables the camera nor removes the content. The widgets handed to
// the screenshot belong to the result screen, not to this one.
void ScanitPanel::takePicture()
{
    PlatformUtils::TDAA_CUSTOM("扫描_合影", "拍照");
    ToOtherPanel(UIPanelType::ScreenShotImgPanel);
    const BasePanel& result = uiManager.panel(UIPanelType::ScreenShotImgPanel);
    ScreenShotImgGloader::inScene()->StartScreenShot(result.child<Loader>("ScreenShotImgTexture"),
                                                     result.child("ButtonBack"));
    ImageCloudRecognizerController::inScene()->StopResolve();
}

// `group` must name a child of the other panel. It is made visible after the switch.
void ScanitPanel::leaveFor(UIPanelType other, const QString& group)
{
    ArService::CameraDevice()->setEnabled(false);
    DestoryModelPrefabs();
    ToOtherPanel(other);
    uiManager.panel(other).child(group).setVisible(true);
}

void ScanitPanel::InfoLoadingPanel()
{
    const auto* loader = Current::targetComponent<InstantiateModelPrefab>();
    if (!loader || !loader->isInfoLoadingPanel)
        return;
    // OnShown registers this again. If it stayed, it would force the progress screen on each frame
    // for as long as the loader's flag is set.
    Timers::remove({this, &ScanitPanel::InfoLoadingPanel});

    // Hiding clears the name, which the progress screen is about to show.
    const QString name = PlatformUtils::ModelName;
    hide();
    PlatformUtils::ModelName = name;
    ToOtherPanel(UIPanelType::ScanitPanelLoading);
}

void ScanitPanel::ControllerModelManager()
{
    if (!Current::TrackerObject)
        return;
    Timers::remove({this, &ScanitPanel::ControllerModelManager});
    ctrPopUpBack->setPage("PopUp");
}

void ScanitPanel::ShowAudioCnEn()
{
    m_language->refresh(LanguageControls::Offer::WhileNarrating);
}

void ScanitPanel::IsInfoScanitImagePanel()
{
    Timers::remove({this, &ScanitPanel::IsInfoScanitImagePanel});
    // The flag is read and cleared in one step, so OnUpdate does not register the poll again for
    // the same request. If it has been cleared in the meantime, no switch takes place.
    if (!std::exchange(PlatformUtils::IsInfoScanitImagePanel, false))
        return;
    ArService::CameraDevice()->setEnabled(false);
    ToOtherPanel(UIPanelType::ScanitImagePanel);
}

} // namespace orbicard
