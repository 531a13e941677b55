/*
 * Eases the screen towards a fixed brightness while the AR camera is enabled, and gives control
 * back to the system otherwise. The fixed step does the work, using the pause flag that the device
 * events set.
 */
#include "ar/IOSScreenBrightnes.h"

#include "api/ArService.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {

constexpr float scanningBrightness = 0.8F;

IOSScreenBrightnes* IOSScreenBrightnes::inScene()
{
    return Scene::current().componentAt<IOSScreenBrightnes>(u"3D");
}

void IOSScreenBrightnes::SaveImageToPhotosAlbumCallBack(const QString& message)
{
    Log::info("msg1:" + message);
    imageCallbackMsg = message;
}

void IOSScreenBrightnes::onCreated()
{
    Device& device = Device::current();
    // Both events write the same flag, so the latest one decides.
    device.onFocusChanged.add({this, [this](bool hasFocus) { isPaused = !hasFocus; }});
    device.onPauseChanged.add({this, [this](bool paused) { isPaused = paused; }});
}

void IOSScreenBrightnes::onFixedStep()
{
    DisplayControl& display = Device::current().display();
    const CameraSource* camera = ArService::CameraDevice();
    const bool isScanning = camera && camera->isEnabled();
    if (isScanning) {
        const auto step = static_cast<float>(FrameLoop::fixedStep.count());
        // Each step covers a fraction of the remaining distance, so the change slows down near the
        // goal. If the step were 0.02, the first move from 0.3 would be 0.5 * 0.02, giving 0.31.
        brightnesValue += (scanningBrightness - brightnesValue) * step;
        display.setBrightness(brightnesValue);
    }
    // While paused the system's brightness applies, although the stored level keeps moving as long
    // as the camera is enabled.
    display.setBrightness(isScanning && !isPaused ? brightnesValue
                                                  : DisplayControl::systemBrightness);
}

void IOSScreenBrightnes::onSuspended()
{
    Device::current().display().setBrightness(DisplayControl::systemBrightness);
}

} // namespace orbicard
