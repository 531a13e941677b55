#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/scan/photos/SaveTips.h"

#include <optional>

namespace orbicard {

/// Shows the photo just taken and whether it was saved. It returns to scanning on its back button,
/// or as soon as another card is found.
class ScreenShotImgPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void ImageSaved();
    void InfoScanitPanel();
    void goBack();
    void returnToScanning();

    /// The card that was current when the photo was taken.
    std::optional<QString> trackerObjectNmae;
    Late<SaveTips> m_tips;
};

} // namespace orbicard
