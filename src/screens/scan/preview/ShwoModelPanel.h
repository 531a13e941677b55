#pragma once

#include "frame/BasePanel.h"
#include "screens/scan/controls/Description.h"
#include "screens/scan/controls/HelpPages.h"
#include "screens/scan/controls/LanguageControls.h"
#include "screens/scan/controls/MotionControls.h"
#include "screens/scan/controls/NarrationControls.h"

namespace orbicard {

class Loader;
class VRShowModelBundle;

/// The 3D preview: a card's model in front of a background, away from any printed card. The model
/// is the current content, so it has the scan screen's gestures and controls.
class ShwoModelPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void setUpContentControls();
    void cancelDownload();
    void goBack();
    void resetContent();
    void setModelCovered(bool covered);

    // Polls, once a frame.
    void ProgressBars();
    void VRBackgrounds();
    void GetTrackerObj();
    void ShowAudioCnEn();

    Loader* VRBackground = nullptr;
    Widget* groupDownImage = nullptr;
    Widget* textLoadingName = nullptr;
    VRShowModelBundle* vRShowModelBundle = nullptr;
    Controller* ctrPopUpBack = nullptr;
    std::optional<NarrationControls> m_narration;
    std::optional<LanguageControls> m_language;
    std::optional<MotionControls> m_motion;
    std::optional<Description> m_description;
    std::optional<HelpPages> m_help;
};

} // namespace orbicard
