#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/catalogue/albums/AlbumList.h"
#include "screens/catalogue/albums/AlbumSearch.h"
#include "screens/catalogue/albums/LinkOpener.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/common/FailureHandler.h"

namespace orbicard {

class Controller;
class Loader;

/// The catalogue, which is the home screen: three lists of albums and a search on four tabs.
class ListAtlasPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    // Load the recommended, the 科普 and the 文博 list.
    void ListTuiJian() { m_recommended->load(); }
    void ListHorizontal() { m_science->load(); }
    void ListVertical() { m_heritage->load(); }

    /// Refreshes the 文博 list as if it had been pulled.
    void StartToRefresh();

    /// Opens the details of the album whose number is the item's "title".
    void InfoListAtlasDetailPanel(Button& item);

    void GetFail(const QString& message) { m_failures.GetFail(message); }

    /// Loads a picture past the caches, and shows its thumbnail meanwhile.
    static void LoadTexture(Loader& loader, const QString& url, const QString& thumbnailUrl);

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void TJRenderListItemH(int index, Button& item) { m_recommended->render(index, item); }
    void RenderListItemH(int index, Button& item) { m_science->render(index, item); }
    void RenderListItemV(int index, Button& item) { m_heritage->render(index, item); }
    void OnPullDownToRefresTuiJian() { m_recommended->refreshIfReady(); }
    void OnPullDownToRefreshH() { m_science->refreshIfReady(); }
    void OnPullDownToRefresh() { m_heritage->refreshIfReady(); }
    void OnPullUpToRefreshTuiJian() { m_recommended->showFooter(); }
    void OnPullUpToRefreshH() { m_science->showFooter(); }
    void OnPullUpToRefresh() { m_heritage->showFooter(); }

    void setUpLists();
    void setUpSearch();
    void setUpBottomBar();
    void TabAnimtionBg();
    void showVeil();
    void tapAlbum(Button& item);
    void leaveSearch();

    Controller* atlasTab = nullptr;
    Widget* animationBg = nullptr;
    Widget* mainGroup = nullptr;

    FailureHandler m_failures{*this, FailureHandler::catalogue};
    CoverRenderer m_covers{*this};
    DetailsOpener m_opener{*this, m_failures, m_covers, FillRules::catalogue};
    Late<AlbumList> m_recommended;
    Late<AlbumList> m_science;
    Late<AlbumList> m_heritage;
    Late<AlbumSearch> m_search;
    Late<LinkOpener> m_links;
};

} // namespace orbicard
