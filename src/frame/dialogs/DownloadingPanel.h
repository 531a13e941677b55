#pragma once

#include "frame/BasePanel.h"

namespace orbicard {

/// The busy overlay: it spins until `PlatformUtils::Downloading` is false, then hides itself.
class DownloadingPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

private:
    void OnShown() override;
    void OnHide() override;
    void hideWhenDone();

    Transition* controller = nullptr;
};

} // namespace orbicard
