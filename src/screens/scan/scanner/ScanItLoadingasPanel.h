#pragma once

#include "frame/BasePanel.h"

namespace orbicard {

/// Shows how far the scanned card's content has been downloaded, and returns to scanning when it is
/// all there or the user cancels.
class ScanItLoadingasPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void ProgressBar();
    void cancel();

    Widget* textLoadingName = nullptr;
};

} // namespace orbicard
