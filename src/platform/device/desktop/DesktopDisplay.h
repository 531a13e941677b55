#pragma once

#include "platform/device/DisplayControl.h"

namespace orbicard {

/// Holds the desktop's screen saver off on request. A desktop window has no status bar and no
/// backlight of its own, and the monitor is shared with other apps, so those are left as they are.
class DesktopDisplay final : public DisplayControl {
public:
    ~DesktopDisplay() override { setKeepAwake(false); }

    void setStatusBarDimmed(bool) override {}
    void setStatusBarState(StatusBarState) override {}
    void setBrightness(float) override {}
    void setKeepAwake(bool on) override;

private:
    bool m_keepsAwake = false;
};

} // namespace orbicard
