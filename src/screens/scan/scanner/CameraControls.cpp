/*
 * Connects the torch and camera buttons of a screen to the camera source, and turns the state of
 * that source into a page of the "Camera" controller. Both torch buttons go through switchTorch
 * and so share one flag, from which each then updates its own display. The screen calls refresh
 * from its update.
 */
#include "screens/scan/scanner/CameraControls.h"

#include "api/ArService.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Window.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {
namespace {

void switchCamera()
{
    PlatformUtils::TDAA_CUSTOM("扫描_翻转相机", "翻转摄像");
    CameraSource* camera = ArService::CameraDevice();
    if (!camera)
        return;
    const int count = camera->cameraCount();
    // The source is closed before its index changes and opened again after. With two cameras,
    // index 1 becomes (1 + 1) % 2 = 0; with none, it stays closed and the division by zero is
    // avoided.
    camera->close();
    if (count > 0) {
        camera->setCameraIndex((camera->cameraIndex() + 1) % count);
        camera->open();
    }
}

} // namespace

CameraControls::CameraControls(const Window& screen) : m_notice(screen.child<Controller>("Camera"))
{
    screen.child<Button>("ButtonFlashTips").onClick().add([this, &screen] {
        switchTorch();
        screen.child("ScanItTipsFlashOff").setVisible(flashON);
        screen.child("ScanItTipsFlashOn").setVisible(!flashON);
    });
    screen.child<Button>("BtnFlash").onClick().add([this](const Click& click) {
        switchTorch();
        click.button.setIcon(flashON ? "ui://Panel_ScanitPage/FlashOn"
                                     : "ui://Panel_ScanitPage/FlashOff");
    });
    screen.child<Button>("ButtonFrontCamera").onClick().add(&switchCamera);
}

void CameraControls::refresh()
{
    using enum CameraSource::Status;
    // A source that was closed for want of a camera is `Off`, and the notice stays as it was.
    if (const auto status = ArService::CameraDevice()->status(); status != Off)
        m_notice.setPage(status == NoCamera      ? "Missing"
                         : status == Unavailable ? "Refused"
                                                 : "Fine");
}

void CameraControls::switchTorch()
{
    PlatformUtils::TDAA_CUSTOM("扫描_闪光灯", "手电");
    // The flag is the opposite of the torch: the first click turns true into false, and setTorch
    // receives true.
    flashON = !flashON;
    ArService::CameraDevice()->setTorch(!flashON);
}

} // namespace orbicard
