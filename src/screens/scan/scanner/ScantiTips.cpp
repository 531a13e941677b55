/*
 * Shows the scanning tips and, when their button is pressed, stores a preference whose mere
 * presence, not its value, makes wasDismissed true, then enables the camera that ScanitPanel had
 * left waiting.
 */
#include "screens/scan/scanner/ScantiTips.h"

#include "api/ArService.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {

constexpr auto dismissedKey = "HideTips";

bool ScantiTips::wasDismissed()
{
    return Device::current().preferences().contains(dismissedKey);
}

void ScantiTips::OnInit()
{
    setContent("Panel_ScanitPage", "ScantiTips");
    fillRoot();
    child<Button>("ButtonScanitTips").onClick().add({this, &ScantiTips::dismiss});
}

void ScantiTips::dismiss()
{
    dispose();
    Device::current().preferences().setInteger(dismissedKey, 1);
    ArService::CameraDevice()->setEnabled(true);
}

} // namespace orbicard
