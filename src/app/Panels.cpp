/*
 * Builds the table that ties each full-screen panel's type to its C++ class and the name of its UI
 * package. A recipe describes a panel so that `UIMananger` can make it, which keeps the concrete
 * panel headers included here out of `Panels.h`. The rows are ordered, so moving one changes the
 * order in which the panels are made.
 */
#include "app/Panels.h"

#include "frame/dialogs/DownloadingPanel.h"
#include "screens/catalogue/albums/ListAtlasPanel.h"
#include "screens/catalogue/details/ListAtlasDetailsPanel.h"
#include "screens/catalogue/login/LoginPanel.h"
#include "screens/catalogue/login/LoginTips.h"
#include "screens/catalogue/mypage/MyPagePanel.h"
#include "screens/scan/photos/ListAtlasMyPanel.h"
#include "screens/scan/photos/ScreenShotImgPanel.h"
#include "screens/scan/preview/ShwoModelPanel.h"
#include "screens/scan/scanner/ScanItLoadingasPanel.h"
#include "screens/scan/scanner/ScanitPanel.h"
#include "screens/scan/viewer/ScanitImagePanel.h"

namespace orbicard {

std::vector<UIMananger::Recipe> panelRecipes()
{
    using Type = UIPanelType;
    // The three names in a row need not match. The class `ScanItLoadingasPanel`, for instance, is
    // listed under `ScanitPanelLoading` with the package "Panel_ScanItLoadingPage", and
    // `ShwoModelPanel` under `ShowModelPanel`. Check all three when adding or renaming a row.
    return {
        UIMananger::recipe<ScanitPanel>(Type::ScanitPanel, "Panel_ScanitPage"),
        UIMananger::recipe<ScanItLoadingasPanel>(Type::ScanitPanelLoading,
                                                 "Panel_ScanItLoadingPage"),
        UIMananger::recipe<LoginPanel>(Type::LoginPanel, "Panel_LoginPage"),
        UIMananger::recipe<ListAtlasPanel>(Type::ListAtlasPanel, "Panel_ListAtlas"),
        UIMananger::recipe<ListAtlasDetailsPanel>(Type::ListAtlasDetailsPanel,
                                                  "Panel_ListAtlasDetails"),
        UIMananger::recipe<MyPagePanel>(Type::MyPagePanel, "Panel_MyPage"),
        UIMananger::recipe<ListAtlasMyPanel>(Type::ListAtlasMyPanel, "Panel_ListAtlasMy"),
        UIMananger::recipe<ScreenShotImgPanel>(Type::ScreenShotImgPanel, "Panel_ScreenShotImg"),
        UIMananger::recipe<DownloadingPanel>(Type::DownloadingPanel, "Panel_Downloading"),
        UIMananger::recipe<ScanitImagePanel>(Type::ScanitImagePanel, "Panel_ScanitImage"),
        UIMananger::recipe<ShwoModelPanel>(Type::ShowModelPanel, "Panel_ShowModel"),
        UIMananger::recipe<LoginTips>(Type::LoginTips, "Panel_LoginTips"),
    };
}

} // namespace orbicard
