/*
 * On creation, hands the display the constructor's two settings, inverting `statusBar` because the
 * display asks about dimming.
 */
#include "frame/AppStatusBar.h"

#include "platform/device/Device.h"

namespace orbicard {

void AppStatusBar::onCreated()
{
    Device& device = Device::current();
    if (device.platform() != RuntimePlatform::Android)
        return;
    device.display().setStatusBarDimmed(!statusBar);
    device.display().setStatusBarState(states);
}

} // namespace orbicard
