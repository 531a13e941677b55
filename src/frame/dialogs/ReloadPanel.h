#pragma once

#include "platform/ui/Window.h"

namespace orbicard {

/// Says that a card could not be looked up. It hides on a tap, or 4 s after it was last shown.
class ReloadPanel : public Window {
private:
    void OnInit() override;
    void OnShown() override;
    void onShownAgain() override { OnShown(); }
};

} // namespace orbicard
