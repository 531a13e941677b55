#pragma once

#include "frame/PlatformUtils.h"
#include "frame/dialogs/ConfirmationDialog.h"

namespace orbicard {

/// Asks whether to cancel the member's account.
class TipsSignCancelPanel : public ConfirmationDialog {
public:
    TipsSignCancelPanel()
        : ConfirmationDialog("Panel_MyPage", "TipsSignCancelPanel",
                             PlatformUtils::IsTipsSignCancelPanel)
    {
    }
};

} // namespace orbicard
