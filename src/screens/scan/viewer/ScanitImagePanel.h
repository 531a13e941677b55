#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "platform/ui/PopUp.h"
#include "screens/scan/controls/Description.h"
#include "screens/scan/controls/NarrationControls.h"
#include "screens/scan/viewer/ImageGestures.h"

namespace orbicard {

class Controller;
class Loader;

/// Shows the picture of a scanned image card full screen, with its narration and description.
class ScanitImagePanel : public PopUp<BasePanel> {
public:
    using PopUp::PopUp;

private:
    [[nodiscard]] double smallestScale() const override { return 0; }

    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;

    void ProgressBars();
    void ImageBackgrounds();
    void close();

    Loader* ImageBackground = nullptr;
    Widget* groupDownImage = nullptr;
    Widget* textLoadingName = nullptr;
    Button* gButtonImage = nullptr;
    Widget* imageName = nullptr;
    Controller* ctrPopUpBack = nullptr;
    Late<ImageGestures> m_gestures;
    Late<NarrationControls> m_narration;
    Late<Description> m_description;
};

} // namespace orbicard
