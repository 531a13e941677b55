/*
 * Fills the root with the question, adjusts its text before the show animation runs, and reports
 * the page's begin and end under the same name.
 */
#include "frame/dialogs/ImageDownTips.h"

#include "frame/PlatformUtils.h"

namespace orbicard {

constexpr auto pageName = "ImageDownTipsPanel";

void ImageDownTips::OnInit()
{
    setContent("Panel_ListAtlasDetails", "ImageDownTips");
    fillRoot();
}

void ImageDownTips::DoShowAnimation()
{
    // Only this channel gets the hint about the storage permission; otherwise the package's own
    // text stays.
    if (PlatformUtils::IsHuaWeiPlatformName == PlatformUtils::huaweiChannel) {
        child("Tips1").setText("是否下载AR卡到本地相册？\n"
                               "鸿蒙系统需在设置-权限-数字青岚-储存权限打开方可保存。");
    }
    PopUp::DoShowAnimation();
}

void ImageDownTips::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);
}

void ImageDownTips::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
}

} // namespace orbicard
