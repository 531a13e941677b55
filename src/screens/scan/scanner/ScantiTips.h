#pragma once

#include "platform/ui/PopUp.h"

namespace orbicard {

/// Explains scanning until the user has dismissed it once. Dismissing it turns the camera on.
class ScantiTips : public PopUp<> {
public:
    [[nodiscard]] static bool wasDismissed();

private:
    void OnInit() override;
    void dismiss();
};

} // namespace orbicard
