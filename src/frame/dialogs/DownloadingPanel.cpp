/*
 * Showing the panel starts the "Rotate" transition and a check of the shared download flag in each
 * frame; the check that finds it false ends both.
 */
#include "frame/dialogs/DownloadingPanel.h"

#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/ui/Transition.h"

namespace orbicard {

void DownloadingPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin("打开下载资源页面");
    controller = &child<Transition>("Rotate");
    controller->play();
    Timers::everyFrame({this, &DownloadingPanel::hideWhenDone});
}

void DownloadingPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd("关闭下载资源页面");
}

void DownloadingPanel::hideWhenDone()
{
    if (PlatformUtils::Downloading)
        return;
    Timers::remove({this, &DownloadingPanel::hideWhenDone});
    // The pointer is set by then, since OnShown finds the transition before it starts the timer.
    controller->stop();
    hide();
}

} // namespace orbicard
