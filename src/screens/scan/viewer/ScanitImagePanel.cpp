/*
 * Shows the picture of a scanned card with its name, description and narration, all read from
 * PlatformUtils. While the screen is shown, ProgressBars waits for PlatformUtils::IsImageDisplay,
 * then starts the narration and opens the controls, and ImageBackgrounds keeps the backdrop up to
 * date. close removes the content, empties the shared fields and goes back to the scan screen,
 * which had turned the camera off before coming here.
 */
#include "screens/scan/viewer/ScanitImagePanel.h"

#include "api/ArService.h"
#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "platform/vision/CameraSource.h"
#include "screens/scan/controls/Backgrounds.h"
#include "screens/scan/scanner/ScanitPanel.h"

namespace orbicard {

void ScanitImagePanel::OnInitPanel()
{
    ImageBackground = &child<Loader>("ImageBackBg");
    groupDownImage = &child("GroupDownImage");
    textLoadingName = &child("TextLoadingName");
    gButtonImage = &child<Button>("Image");
    imageName = &child("Name");
    ctrPopUpBack = &child<Controller>("ImagePopUp");
    m_gestures.emplace(*gButtonImage);
    m_narration.emplace(*this, "扫描_讲解音频");
    m_description.emplace(*this, TextDetailHeight::Fits);
    gButtonImage->setIcon(PlatformUtils::ModelUrl);
    imageName->setText(PlatformUtils::ModelTipsName);

    child<Button>("ButtonCloseSelf").onClick().add({this, &ScanitImagePanel::close});
    child<Button>("ButtonPopUp").onClick().add([this] {
        ctrPopUpBack->setPage(ctrPopUpBack->page() == "Default" ? "PopUp" : "Default");
    });
    child<Button>("ButtonDetails").onClick().add([this] {
        m_description->show(PlatformUtils::ModelTipsName, PlatformUtils::ModelInfo);
    });
    // The handler is bound to the Description itself, so m_description must have been filled
    // before this line.
    child<Button>("ButtonHideTextDetail").onClick().add({&*m_description, &Description::clear});
    m_narration->onSwitched.add(
        [](bool playing) { HalvoDebug::Log(playing ? "讲解音频开" : "讲解音频关"); });
}

void ScanitImagePanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin("进入AR扫描图片资源");
    Timers::everyFrame({this, &ScanitImagePanel::ProgressBars});
    Timers::everyFrame({this, &ScanitImagePanel::ImageBackgrounds});
    // OnInitPanel has set the name and picture once, but close empties both, and the next showing
    // may be for another card.
    imageName->setText(PlatformUtils::ModelTipsName);
    gButtonImage->setIcon(PlatformUtils::ModelUrl);
    ctrPopUpBack->setPage("Default");
    m_gestures->restoreIfChanged(
        {PlatformUtils::ImageStarScale.x(), PlatformUtils::ImageStarScale.y()});
}

void ScanitImagePanel::OnHide()
{
    // Cleared on leaving, so that the next showing starts in the loading state and does not take
    // the old picture for the new one.
    PlatformUtils::IsImageDisplay = false;
    Timers::remove({this, &ScanitImagePanel::ImageBackgrounds});
    Timers::remove({this, &ScanitImagePanel::ProgressBars});
    PlatformUtils::TDAA_PAGE_TrackPageEnd("关闭AR扫描图片资源");
}

void ScanitImagePanel::OnUpdate()
{
    m_gestures->followFingers();
    // The narration starts with the picture and ends by itself, not only on a tap; the buttons
    // follow it so that the one shown is always the one that changes something.
    m_narration->refresh();
}

void ScanitImagePanel::ProgressBars()
{
    const bool isLoading = !PlatformUtils::IsImageDisplay;
    groupDownImage->setVisible(isLoading);
    textLoadingName->setText(isLoading ? "数据加载中..." : "");
    if (isLoading)
        return;

    // Removed before the narration starts, as otherwise each frame would call VoicePlay again and
    // reopen controls that the user has closed.
    Timers::remove({this, &ScanitImagePanel::ProgressBars});
    if (auto* viewer = Current::contentComponent<TrackerObjectManager>())
        viewer->VoicePlay();
    ctrPopUpBack->setPage("PopUp");
}

void ScanitImagePanel::ImageBackgrounds()
{
    // The address is read anew each frame, so a background chosen while the screen is open appears
    // without further notice.
    ImageBackground->setUrl(backgroundAddress());
}

void ScanitImagePanel::close()
{
    ScanitPanel::DestoryModelPrefabs();
    ArService::CameraDevice()->setEnabled(true);
    gButtonImage->setIcon("");
    // If this stayed set, ScanitPanel::OnUpdate would take it as a request and open this viewer
    // again.
    PlatformUtils::IsInfoScanitImagePanel = false;
    PlatformUtils::ModelUrl = PlatformUtils::ModelInfo = PlatformUtils::ModelTipsName = "";
    imageName->setText("");
    ToOtherPanel(UIPanelType::ScanitPanel);
}

} // namespace orbicard
