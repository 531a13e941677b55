#pragma once

#include "platform/ui/PopUp.h"

namespace orbicard {

/// Says that the device is offline. It lives for one show: a tap, or 3 s, disposes of it.
class NoNetworkPanel : public PopUp<> {
public:
    /// Shows a new notice, which the UI root owns.
    static void open();

private:
    void OnInit() override;
    void OnShown() override;
};

} // namespace orbicard
