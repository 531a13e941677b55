/*
 * Watches the loader on the current target while this screen is shown, and goes back to the scan
 * screen on completion or on cancel. OnShown registers the poll and OnHide removes it.
 */
#include "screens/scan/scanner/ScanItLoadingasPanel.h"

#include "ar/Current.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "screens/scan/controls/DownloadProgress.h"

namespace orbicard {

void ScanItLoadingasPanel::OnInitPanel()
{
    textLoadingName = &child("TextLoadingName");
    child<Button>("closeButton").onClick().add({this, &ScanItLoadingasPanel::cancel});
}

void ScanItLoadingasPanel::OnShown()
{
    Device::current().display().setKeepAwake(true);
    PlatformUtils::TDAA_PAGE_TrackPageBegin("打开模型下载页面");
    Timers::everyFrame({this, &ScanItLoadingasPanel::ProgressBar});
    // An empty name still replaces the text; only a null one leaves the old text standing.
    if (!PlatformUtils::ModelName.isNull())
        textLoadingName->setText(PlatformUtils::ModelName);
}

void ScanItLoadingasPanel::OnHide()
{
    Timers::remove({this, &ScanItLoadingasPanel::ProgressBar});
    PlatformUtils::TDAA_PAGE_TrackPageEnd("关掉模型下载页面");
}

void ScanItLoadingasPanel::ProgressBar()
{
    const auto* loader = Current::targetComponent<InstantiateModelPrefab>();
    if (!loader || !showDownloadProgress(*this, loader->LoadProgress))
        return;
    ToOtherPanel(UIPanelType::ScanitPanel);
    // This follows the switch because ScanitPanel::OnShown sets "Default" while there is no
    // current content.
    uiManager.panel(UIPanelType::ScanitPanel).child<Controller>("PopUpBack").setPage("PopUp");
}

void ScanItLoadingasPanel::cancel()
{
    if (auto* loader = Current::targetComponent<InstantiateModelPrefab>()) {
        // Were the flag left set, ScanitPanel::InfoLoadingPanel would bring this screen straight
        // back.
        loader->isInfoLoadingPanel = false;
        if (loader->downLoad)
            loader->downLoad->isStop = true;
    }
    PlatformUtils::ModelName = "";
    ToOtherPanel(UIPanelType::ScanitPanel);
}

} // namespace orbicard
