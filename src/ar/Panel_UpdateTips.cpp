/*
 * Fills and shows the update prompt and handles its two buttons. Showing it stops cloud
 * recognition, and either button goes through `answer()`, which starts recognition again and hides
 * the prompt. The texts come from `PlatformUtils` each time it is shown, so those fields must be
 * set before it opens.
 */
#include "ar/Panel_UpdateTips.h"

#include "ar/recognition/ImageCloudRecognizerController.h"
#include "frame/PlatformUtils.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"

namespace orbicard {

void Panel_UpdateTips::OnInit()
{
    setContent("Panel_UpdateTips", "Tips");
    center();
    setModal(true);
    child<Button>("ButtonYes").onClick().add({this, &Panel_UpdateTips::update});
    child<Button>("ButtonNo").onClick().add({this, &Panel_UpdateTips::decline});
}

void Panel_UpdateTips::DoShowAnimation()
{
    // Before it pops up, or it would arrive empty and then jump to the size of its texts.
    child("Tips").setText("发现新版本" + PlatformUtils::IsNewVersion);
    child("TextTips").setText(PlatformUtils::IsUpdateText);
    PopUp::DoShowAnimation();
}

void Panel_UpdateTips::OnShown()
{
    // The scene may have no recognizer, in which case there is nothing to stop.
    if (auto* recognizer = ImageCloudRecognizerController::inScene())
        recognizer->StopResolve();
}

void Panel_UpdateTips::update()
{
    // The prompt is dealt with and recognition restarted before the link is opened.
    answer("确定");
    Device::current().urlOpener().open(PlatformUtils::IsUpdateUrl);
}

void Panel_UpdateTips::answer(const QString& label)
{
    PlatformUtils::TDAA_CUSTOM("更新客户端", label);
    if (auto* recognizer = ImageCloudRecognizerController::inScene())
        recognizer->StartAutoResolve();
    hide();
}

} // namespace orbicard
