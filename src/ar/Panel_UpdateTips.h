#pragma once

#include "platform/ui/PopUp.h"

namespace orbicard {

/// Offers the newer version that the update fields of `PlatformUtils` describe. Cloud recognition
/// rests until the user has answered.
class Panel_UpdateTips : public PopUp<> {
private:
    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;

    void update();
    void decline() { answer("取消"); }
    void answer(const QString& label);
};

} // namespace orbicard
