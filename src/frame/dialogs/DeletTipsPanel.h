#pragma once

#include "frame/PlatformUtils.h"
#include "frame/dialogs/ConfirmationDialog.h"

namespace orbicard {

/// Asks whether to delete a photo.
class DeletTipsPanel : public ConfirmationDialog {
public:
    DeletTipsPanel()
        : ConfirmationDialog("Panel_ListAtlasMy", "DeletTipsPanel", PlatformUtils::IsTipsPanel)
    {
    }
};

} // namespace orbicard
