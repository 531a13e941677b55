#pragma once

#include "platform/ui/PopUp.h"

namespace orbicard {

/// Asks before a card's picture is saved to the phone's album. Whoever shows it adds the handlers
/// of its "ButtonYes" and "ButtonClose".
class ImageDownTips : public PopUp<> {
private:
    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;
    void OnHide() override;
};

} // namespace orbicard
