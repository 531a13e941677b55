#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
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
    Late<NarrationControls> m_narration;
    Late<LanguageControls> m_language;
    Late<MotionControls> m_motion;
    Late<Description> m_description;
    Late<HelpPages> m_help;
};

} // namespace orbicard
