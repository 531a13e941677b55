#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/scan/controls/Description.h"
#include "screens/scan/controls/HelpPages.h"
#include "screens/scan/controls/LanguageControls.h"
#include "screens/scan/controls/MotionControls.h"
#include "screens/scan/controls/NarrationControls.h"
#include "screens/scan/scanner/CameraControls.h"

namespace orbicard {

/// The scan screen: controls over the live camera picture. It loads nothing itself, but watches
/// what recognition and the content loader do, and hands over to the screen that each step needs.
class ScanitPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    /// Removes the content of the current card, if there is any.
    static void DestoryModelPrefabs();

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;

    void setUpContentControls();
    void setUpNavigation();
    void updatePopUp();
    void foldOrUnfold();
    void resetContent();
    void takePicture();
    void leaveFor(UIPanelType other, const QString& group);

    // Polls, each once a frame whether or not the screen is shown.
    void InfoLoadingPanel();
    void ControllerModelManager();
    void ShowAudioCnEn();
    void IsInfoScanitImagePanel();

    /// The content's controls: "Default" for none, "PopUp" open, "TakeBack" folded away.
    Controller* ctrPopUpBack = nullptr;
    Late<CameraControls> m_camera;
    Late<NarrationControls> m_narration;
    Late<LanguageControls> m_language;
    Late<MotionControls> m_motion;
    Late<Description> m_description;
    Late<HelpPages> m_help;
};

} // namespace orbicard
