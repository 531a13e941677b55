#pragma once

#include "frame/PlatformUtils.h"
#include "frame/dialogs/ConfirmationDialog.h"

namespace orbicard {

/// Asks whether to sign out; the gallery borrows it under another "title".
class TipsPanel : public ConfirmationDialog {
public:
    TipsPanel() : ConfirmationDialog("Panel_MyPage", "TipsPanel", PlatformUtils::IsTipsPanel) {}
};

} // namespace orbicard
