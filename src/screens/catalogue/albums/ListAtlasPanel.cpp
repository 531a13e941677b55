/*
 * Builds the catalogue screen and wires its widgets to three AlbumLists, an AlbumSearch and a
 * LinkOpener. OnInitPanel creates these, so nothing that uses them may run earlier, and it ends by
 * loading the recommended list. A tab's button turns the page, raises the veil and loads its list;
 * the list or its covers then lift the veil through m_covers. A hidden mainGroup doubles as the
 * sign that the veil is up. Tapped albums and chosen matches both end in InfoListAtlasDetailPanel.
 */
#include "screens/catalogue/albums/ListAtlasPanel.h"

#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/ScreenSettings.h"
#include "platform/device/Device.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "screens/catalogue/details/ListAtlasDetailsPanel.h"
#include "webcache/Texture2DRequest.h"

namespace orbicard {
namespace {

constexpr auto pageName = "图录列表";

// Filters by the recommend flag alone; the two below leave it unset and filter by category.
constexpr AlbumList::Rules recommendedRules{.listName = "ListTuiJian",
                                            .recommend = true,
                                            .logText = "青岚图录总数：",
                                            .pull = {"下拉所有推荐图录总数：", 1s, false}};
// Unlike the other two, a pull here has no pause and puts its failure to the user. The albums
// change as soon as the answer is in, and the header closes 3 s later, where the others take 4 s.
constexpr AlbumList::Rules scienceRules{.listName = "ListHorizontal",
                                        .category = "科普",
                                        .logText = "科普图录总数：",
                                        .pull = {"推荐图录总数：", 0s, true}};
constexpr AlbumList::Rules heritageRules{.listName = "ListVertical",
                                         .category = "文博",
                                         .logText = "文博图录总数：",
                                         .pull = {"下拉所有文博图录总数：", 1s, false}};

/// Only members are reported on.
void startAnalytics()
{
    const QString& channel = PlatformUtils::IsHuaWeiPlatformName;
    if (!ArService::IsLogin()) {
        HalvoDebug::Log("未登录当前平台：" + channel);
        return;
    }
    Analytics& analytics = Device::current().analytics();
    analytics.setBackgroundReporting(true);
    analytics.startSession(ScreenSettings::analyticsAppId, channel);
    analytics.setExceptionReporting(true);
    HalvoDebug::Log("已登录当前平台：" + channel);
}

} // namespace

void ListAtlasPanel::OnInitPanel()
{
    animationBg = &child("AnimationBg");
    mainGroup = &child("MainGroup");
    startAnalytics();
    atlasTab = &child<Controller>("AtlasTab");
    atlasTab->setPage("tuijian");
    setUpLists();
    setUpSearch();
    setUpBottomBar();
    m_links.emplace(*this);
    ListTuiJian();
}

void ListAtlasPanel::setUpLists()
{
    using Self = ListAtlasPanel;
    // Each row creates its AlbumList and ties it to a button, a page and its handlers. The table
    // ends with this call, but the lists it refers to live on in the panel's members.
    const struct {
        AlbumList& albums;
        const char* button;
        const char* page;
        void (Self::*load)();
        void (Self::*render)(int, Button&);
        void (Self::*pulledDown)();
        void (Self::*pulledUp)();
    } tabs[] = {
        {m_recommended.emplace(m_opener, recommendedRules), "ButtonTuiJian", "tuijian",
         &Self::ListTuiJian, &Self::TJRenderListItemH, &Self::OnPullDownToRefresTuiJian,
         &Self::OnPullUpToRefreshTuiJian},
        {m_science.emplace(m_opener, scienceRules), "ButtonNatural", "natural",
         &Self::ListHorizontal, &Self::RenderListItemH, &Self::OnPullDownToRefreshH,
         &Self::OnPullUpToRefreshH},
        {m_heritage.emplace(m_opener, heritageRules), "ButtonWenBo", "wenbo", &Self::ListVertical,
         &Self::RenderListItemV, &Self::OnPullDownToRefresh, &Self::OnPullUpToRefresh},
    };
    for (const auto& tab : tabs) {
        List& list = tab.albums.view();
        list.setRenderer({this, tab.render});
        list.onItemClick().add({this, &Self::tapAlbum});
        list.onPulledDown().add({this, tab.pulledDown});
        list.onPulledUp().add({this, tab.pulledUp});
        // The handler outlives the row, so it copies page and load. The veil goes up before the
        // load starts, because the outcome of the load is what lifts it.
        child<Button>(tab.button).onClick().add([this, page = tab.page, load = tab.load] {
            atlasTab->setPage(page);
            TabAnimtionBg();
            (this->*load)();
        });
    }
}

void ListAtlasPanel::setUpSearch()
{
    m_search.emplace(*this, m_failures);
    m_search->onChosen.add([this](Button& item) {
        // The item is read first, as leaveSearch empties the list that it belongs to.
        InfoListAtlasDetailPanel(item);
        leaveSearch();
    });
    // This only turns the page; the names are fetched once the input is touched.
    child<Button>("ButtonFind").onClick().add([this] { atlasTab->setPage("findAtlas"); });
    child<Button>("ButtonDeletInput").onClick().add({&*m_search, &AlbumSearch::clear});
    child<Button>("ButtonDelel").onClick().add({this, &ListAtlasPanel::leaveSearch});
}

void ListAtlasPanel::setUpBottomBar()
{
    child<Button>("ButtonScanIt").onClick().add([this] { ToOtherPanel(UIPanelType::ScanitPanel); });
    child<Button>("ButtonMy").onClick().add([this] {
        ToOtherPanel(UIPanelType::MyPagePanel);
        uiManager.panel(UIPanelType::MyPagePanel).child("GroupMyPage").setVisible(true);
    });
    child<Button>("ButtonCatalogue").onClick().add([this] {
        m_heritage->view().scrollTo(0, List::Scroll::Animated);
        m_recommended->view().scrollTo(0, List::Scroll::Animated);
    });
}

void ListAtlasPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);
    atlasTab->setPage("tuijian");
    // A hidden mainGroup means that the veil has not been lifted yet, so its animation is started
    // again.
    if (mainGroup->isVisible())
        animationBg->setVisible(false);
    else
        showVeil();
    // Picks up a link that the opener left pending while the panel was hidden.
    m_links->arm();
}

void ListAtlasPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
}

void ListAtlasPanel::TabAnimtionBg()
{
    // If the veil is already up, another tap on a tab does not restart the animation.
    if (mainGroup->isVisible())
        showVeil();
}

void ListAtlasPanel::showVeil()
{
    mainGroup->setVisible(false);
    animationBg->setVisible(true);
    EnterPanel("TabAnimationBg");
}

void ListAtlasPanel::StartToRefresh()
{
    // Differs from the pull of heritageRules only in the log text.
    m_heritage->refresh({"所有图录总数：", 1s, false});
}

void ListAtlasPanel::tapAlbum(Button& item)
{
    HalvoDebug::Log("图的Num:" + item.text());
    PlatformUtils::TDAA_CUSTOM("图录名称", item.child("name").text());
    InfoListAtlasDetailPanel(item);
}

void ListAtlasPanel::InfoListAtlasDetailPanel(Button& item)
{
    ListAtlasDetailsPanel::of(uiManager).openAlbum(m_opener, item.text());
}

void ListAtlasPanel::leaveSearch()
{
    m_search->clear();
    atlasTab->setPage("tuijian");
}

void ListAtlasPanel::LoadTexture(Loader& loader, const QString& url, const QString& thumbnailUrl)
{
    // Empties the loader, so that a picture from an earlier use does not show during the load.
    loader.setImage({});
    const auto request = std::make_shared<Texture2DRequest>(url);
    // std::any_cast needs the exact type, so the pointer is stored as the RequestPtr that
    // showThumbnail asks for.
    loader.userData = RequestPtr(request);

    const auto showThumbnail = [&loader](Request& main, const QImage& thumbnail) {
        // The loader may have been given another picture since, so a thumbnail counts only while
        // its own request is the one held. The pointer form of any_cast gives null instead of
        // throwing when userData holds something else.
        const auto* held = std::any_cast<RequestPtr>(&loader.userData);
        if (held && held->get() == &main)
            loader.setImage(thumbnail);
    };
    const auto show = [&loader](Request& answered, bool success, qint64, const QString& error) {
        if (success)
            loader.setImage(answered.Data->texture());
        HalvoDebug::Log("Load Texture:" + error);
    };
    request->SetThumbnail(thumbnailUrl, {&loader, showThumbnail});
    request->SetCallback({&loader, show}).Send();
}

} // namespace orbicard
