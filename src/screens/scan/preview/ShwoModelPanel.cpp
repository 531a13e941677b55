/*
 * Previews a downloaded model with narration, language, motion, description and help controls.
 * OnShown starts the load and registers per-frame polls, which carry progress to the screen and
 * fit the controls to content whenever it arrives. The panel shares state through Current,
 * PlatformUtils and the bundle, and OnHide resets what scanning would otherwise trip over. Help
 * and description both move the model's camera behind or in front of the interface.
 */
#include "screens/scan/preview/ShwoModelPanel.h"

#include "ar/Current.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/scene/ViewCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "screens/scan/controls/Backgrounds.h"
#include "screens/scan/controls/DownloadProgress.h"
#include "screens/scan/preview/VRShowModelBundle.h"

namespace orbicard {

void ShwoModelPanel::OnInitPanel()
{
    VRBackground = &child<Loader>("VRBackground");
    groupDownImage = &child("GroupDownImage");
    textLoadingName = &child("TextLoadingName");
    vRShowModelBundle = &VRShowModelBundle::inScene();
    ctrPopUpBack = &child<Controller>("PopUpBack");
    m_help.emplace(*this, "VR_帮助", "GroupPopUpBack");
    m_help->onOpenChanged.add({this, &ShwoModelPanel::setModelCovered});
    child<Button>("closeButton").onClick().add({this, &ShwoModelPanel::cancelDownload});
    child<Button>("ButtonBack").onClick().add({this, &ShwoModelPanel::goBack});
    setUpContentControls();
}

void ShwoModelPanel::setUpContentControls()
{
    m_narration.emplace(*this, "VR_讲解音频");
    m_language.emplace(*this);
    // The model returns to its recorded rotation whenever its auto-rotation is switched.
    m_motion.emplace(*this, &TrackerObjectManager::recordedRotation);
    m_description.emplace(*this, TextDetailHeight::Grows);
    m_description->onOpenChanged.add({this, &ShwoModelPanel::setModelCovered});
    child<Button>("ButtonPopUp").onClick().add([this] {
        // Any page other than "TakeBack" leads to it, so the first tap after OnShown, which sets
        // "PopUp", goes there.
        ctrPopUpBack->setPage(ctrPopUpBack->page() == "TakeBack" ? "PopUp" : "TakeBack");
    });
    child<Button>("ButtonRemake").onClick().add({this, &ShwoModelPanel::resetContent});
    child<Button>("ButtonDetails").onClick().add([this] {
        PlatformUtils::TDAA_CUSTOM("VR_介绍", "介绍");
        // The number is read at the tap, so the lookup asks for the card that is current then.
        m_description->lookUp(PlatformUtils::IsArImageNum);
    });
}

void ShwoModelPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin("打开VR预览");
    // MotionControls refuses to switch rotation while this flag is set, so a value left by other
    // content must not remain.
    Current::ResourceCateImage = false;
    ctrPopUpBack->setPage("PopUp");
    // LanguageControls ignores taps while the type is Nothing, so the preview needs another value
    // for its language buttons to work.
    Current::TrackerType = TargetTrackerType::OffTarget;
    vRShowModelBundle->SetAsyncAssets();
    PlatformUtils::IsShwoModelPanel = true;
    Timers::everyFrame({this, &ShwoModelPanel::ProgressBars});
    Timers::everyFrame({this, &ShwoModelPanel::VRBackgrounds});
    Timers::everyFrame({this, &ShwoModelPanel::ShowAudioCnEn});
}

void ShwoModelPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd("关闭VR预览");
    Current::TrackerType = TargetTrackerType::Nothing;
    PlatformUtils::IsShwoModelPanel = false;
    // ProgressBars and ShowAudioCnEn may have removed themselves by now; the others would go on
    // polling behind a hidden panel.
    for (const auto poll : {&ShwoModelPanel::ProgressBars, &ShwoModelPanel::VRBackgrounds,
                            &ShwoModelPanel::ShowAudioCnEn})
        Timers::remove({this, poll});
    m_language->hide();
    // Closing drops a pending lookup and also raises onOpenChanged, which brings the model's
    // camera back in front for the next showing.
    m_description->close();
    // A model that stayed, or arrived now, would be the current content unseen, and block scanning.
    cancelDownload();
    // The download is abandoned before the models are removed; in the other order one could still
    // arrive after the removal.
    DestroyModelPrefab::removeAllBelow(&vRShowModelBundle->object());
    ctrPopUpBack->setPage("PopUp");
}

void ShwoModelPanel::cancelDownload()
{
    groupDownImage->setVisible(false);
    vRShowModelBundle->abandon();
}

void ShwoModelPanel::goBack()
{
    hide();
    uiManager.panel(UIPanelType::ListAtlasDetailsPanel).show();
    StopAnimation(UIPanelType::ListAtlasDetailsPanel);
    HalvoDebug::Log("关闭预览界面");
}

void ShwoModelPanel::resetContent()
{
    PlatformUtils::TDAA_CUSTOM("VR_重置", "重置");
    ToOtherPanel(UIPanelType::ListAtlasDetailsPanel);
    HalvoDebug::Log("关闭预览界面");
}

void ShwoModelPanel::setModelCovered(bool covered)
{
    // A camera with the greater depth draws later. One below the interface's depth puts the model
    // behind an open overlay, and one above puts it in front.
    vRShowModelBundle->camera().setDepth(ViewCamera::uiDepth + (covered ? -1.F : 1.F));
}

void ShwoModelPanel::ProgressBars()
{
    // The poll idles until the bundle announces a download, so the progress group is left alone
    // before that.
    if (!vRShowModelBundle->isInfoLoadingPanel)
        return;
    // Must come before showDownloadProgress, which empties this same text when the bar is full;
    // set afterwards, the name would stay.
    textLoadingName->setText(PlatformUtils::ModelName);
    const bool isFull = showDownloadProgress(*this, vRShowModelBundle->LoadProgress);
    groupDownImage->setVisible(!isFull);
    if (isFull) {
        // The download is done, so polling ends until the next OnShown. The bundle's fields are
        // shared, and clearing them keeps the next showing from starting with a full bar.
        Timers::remove({this, &ShwoModelPanel::ProgressBars});
        vRShowModelBundle->LoadProgress = 0;
        vRShowModelBundle->isInfoLoadingPanel = false;
    }
}

void ShwoModelPanel::VRBackgrounds()
{
    VRBackground->setUrl(backgroundAddress());
    // Runs on each frame because the model arrives at an unknown time and its narration can end by
    // itself; neither is announced to this panel.
    GetTrackerObj();
}

void ShwoModelPanel::GetTrackerObj()
{
    m_motion->refresh();
    m_narration->refresh();
}

void ShwoModelPanel::ShowAudioCnEn()
{
    // refresh gives false until there is content, so this repeats until the model is in place and
    // then stops. From then on a tap changes the language buttons.
    if (m_language->refresh(LanguageControls::Offer::AtOnce))
        Timers::remove({this, &ShwoModelPanel::ShowAudioCnEn});
}

} // namespace orbicard
