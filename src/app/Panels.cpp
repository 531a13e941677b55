#include "app/Panels.h"

#include "frame/dialogs/DownloadingPanel.h"
#include "screens/catalogue/albums/ListAtlasPanel.h"
#include "screens/catalogue/details/ListAtlasDetailsPanel.h"
#include "screens/catalogue/login/LoginPanel.h"
#include "screens/catalogue/login/LoginTips.h"
#include "screens/catalogue/mypage/MyPagePanel.h"
#include "screens/scan/photos/ListAtlasMyPanel.h"
#include "screens/scan/photos/ScreenShotImgPanel.h"

namespace orbicard {

std::vector<UIMananger::Recipe> panelRecipes()
{
    using Type = UIPanelType;
    return {
        UIMananger::recipe<BasePanel>(Type::ScanitPanel, "Panel_ScanitPage"),
        UIMananger::recipe<BasePanel>(Type::ScanitPanelLoading, "Panel_ScanItLoadingPage"),
        UIMananger::recipe<LoginPanel>(Type::LoginPanel, "Panel_LoginPage"),
        UIMananger::recipe<ListAtlasPanel>(Type::ListAtlasPanel, "Panel_ListAtlas"),
        UIMananger::recipe<ListAtlasDetailsPanel>(Type::ListAtlasDetailsPanel,
                                                  "Panel_ListAtlasDetails"),
        UIMananger::recipe<MyPagePanel>(Type::MyPagePanel, "Panel_MyPage"),
        UIMananger::recipe<ListAtlasMyPanel>(Type::ListAtlasMyPanel, "Panel_ListAtlasMy"),
        UIMananger::recipe<ScreenShotImgPanel>(Type::ScreenShotImgPanel, "Panel_ScreenShotImg"),
        UIMananger::recipe<DownloadingPanel>(Type::DownloadingPanel, "Panel_Downloading"),
        UIMananger::recipe<BasePanel>(Type::ScanitImagePanel, "Panel_ScanitImage"),
        UIMananger::recipe<BasePanel>(Type::ShowModelPanel, "Panel_ShowModel"),
        UIMananger::recipe<LoginTips>(Type::LoginTips, "Panel_LoginTips"),
    };
}

} // namespace orbicard
