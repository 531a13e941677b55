#include "app/Panels.h"

#include "frame/dialogs/DownloadingPanel.h"

namespace orbicard {

std::vector<UIMananger::Recipe> panelRecipes()
{
    using Type = UIPanelType;
    return {
        UIMananger::recipe<BasePanel>(Type::ScanitPanel, "Panel_ScanitPage"),
        UIMananger::recipe<BasePanel>(Type::ScanitPanelLoading, "Panel_ScanItLoadingPage"),
        UIMananger::recipe<BasePanel>(Type::LoginPanel, "Panel_LoginPage"),
        UIMananger::recipe<BasePanel>(Type::ListAtlasPanel, "Panel_ListAtlas"),
        UIMananger::recipe<BasePanel>(Type::ListAtlasDetailsPanel, "Panel_ListAtlasDetails"),
        UIMananger::recipe<BasePanel>(Type::MyPagePanel, "Panel_MyPage"),
        UIMananger::recipe<BasePanel>(Type::ListAtlasMyPanel, "Panel_ListAtlasMy"),
        UIMananger::recipe<BasePanel>(Type::ScreenShotImgPanel, "Panel_ScreenShotImg"),
        UIMananger::recipe<DownloadingPanel>(Type::DownloadingPanel, "Panel_Downloading"),
        UIMananger::recipe<BasePanel>(Type::ScanitImagePanel, "Panel_ScanitImage"),
        UIMananger::recipe<BasePanel>(Type::ShowModelPanel, "Panel_ShowModel"),
        UIMananger::recipe<BasePanel>(Type::LoginTips, "Panel_LoginTips"),
    };
}

} // namespace orbicard
