#pragma once

#include "platform/device/DisplayControl.h"
#include "platform/scene/Component.h"

namespace orbicard {

/// Sets Android's status bar up at start; elsewhere it does nothing.
class AppStatusBar : public Component {
public:
    explicit AppStatusBar(bool isUndimmed = false, StatusBarState state = StatusBarState::Visible)
        : statusBar(isUndimmed), states(state)
    {
    }

private:
    void onCreated() override;

    /// The bar is not dimmed.
    bool statusBar;
    StatusBarState states;
};

} // namespace orbicard
