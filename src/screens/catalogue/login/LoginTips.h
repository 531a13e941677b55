#pragma once

#include "frame/BasePanel.h"
#include "platform/ui/PopUp.h"

namespace orbicard {

/// Asks the user to log in, over the screen whose action needed a member.
class LoginTips : public PopUp<BasePanel> {
public:
    using PopUp::PopUp;

private:
    void OnInitPanel() override;
    void goToLogin();
};

} // namespace orbicard
