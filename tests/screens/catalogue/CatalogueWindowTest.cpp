/*
 * Takes the album catalogue through its tabs, refreshing, search, a rejected login and links, by
 * taps and drags against a demo service. The tests hold, replace or fail answers chosen by a part
 * of their address, then look at the texts in the lists, the state of a list's header and the
 * panel in front. While a tab loads, MainGroup is not shown; this is the veil that the test names
 * speak of. Where a test waits for a line of the log, it has to set HalvoDebug::EnableLog first.
 */
#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "frame/ScrollPaneHeader.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "screens/catalogue/albums/ListAtlasPanel.h"
#include "support/app/ScreenFixture.h"

namespace orbicard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public ScreenFixture {
protected:
    static QStringList textsOf(const QString& list, const QString& child)
    {
        QStringList texts;
        for (const Button* item : part<List>(list).items())
            texts << item->child(child).text();
        return texts;
    }

    int headerState(const QString& list) const
    {
        // Searches the catalogue panel itself, whichever panel is in front.
        const BasePanel& catalogue = panel(UIPanelType::ListAtlasPanel);
        return catalogue.child<List>(list).header().child<Controller>("CtrRefreshAnim").index();
    }
};

TEST_F(CatalogueTest, EachTabLoadsItsAlbumsUnderAVeilThatEndsWithTheLastCover)
{
    // The service is started before launch() so that the hold is in place when the first cover is
    // requested.
    startService();
    holdAnswers("covers/sky");
    launch();
    ASSERT_TRUE(awaitHeldAnswer());
    // A single missing cover, that of the third album, keeps the whole tab covered.
    EXPECT_FALSE(shows("MainGroup"));
    user.screenshotAllSizes("catalogue-loading");
    answerNormally();
    awaitPictures();
    user.screenshotAllSizes("catalogue-recommended");
    EXPECT_THAT(textsOf("ListTuiJian", "name"), ElementsAre("国之瑰宝", "丹青风雅", "星空漫游"));
    EXPECT_FALSE(part<List>("ListTuiJian").itemAt(0)->child<Loader>("icon").image().isNull());

    tap("ButtonWenBo");
    awaitPictures();
    user.screenshotAllSizes("catalogue-heritage");
    EXPECT_THAT(textsOf("ListVertical", "name"), ElementsAre("国之瑰宝", "丹青风雅"));
    tap("ButtonNatural");
    awaitPictures();
    user.screenshotAllSizes("catalogue-science");
    EXPECT_THAT(textsOf("ListHorizontal", "name"), ElementsAre("星空漫游", "万物有灵"));
    // 国之瑰宝 is in the first and the second list, and the second takes its cover from the cache.
    EXPECT_EQ(requestsTo("covers/treasures"), 1) << "two lists share the cover";
    EXPECT_THAT(device->analytics().calls, ElementsAre("begin 图录列表"))
        << "a guest has no session";
}

TEST_F(CatalogueTest, TheCoversOfAnotherTabDoNotLiftTheVeil)
{
    launch();
    awaitPictures();
    // The first tab is complete by now, so only covers that are not yet loaded can be held.
    holdAnswers("covers/");
    tap("ButtonNatural");
    ASSERT_TRUE(awaitHeldAnswer());

    // The 文博 list's covers are in memory, so they come as soon as it is filled.
    HalvoDebug::EnableLog = true;
    panel<ListAtlasPanel>(UIPanelType::ListAtlasPanel).StartToRefresh();
    // The log line says that two covers were loaded in all, which is the whole 文博 list. Only then
    // does it mean something that the veil is still up.
    ASSERT_TRUE(
        runUntil([] { return !logged().filter("一共加载封面图：2").isEmpty(); }, frameLength));
    EXPECT_FALSE(shows("MainGroup"));
    answerNormally();
    EXPECT_TRUE(awaitShown("MainGroup"));
}

TEST_F(CatalogueTest, NothingThatTheBackendSendsLeavesTheVeilUpOrOpensTheWrongAlbum)
{
    launch();
    awaitPictures();
    // Two styles of markup and 300 wide letters in one name, to be seen in the screenshots.
    const std::string longName = "<b>[color=#FF0000]" + std::string(300, 'W');
    // In turn: no data at all, an empty list, and a list with an album that has no fields and one
    // whose cover cannot be fetched. awaitPictures() must come to an end for each of them.
    const std::string answers[] = {"null", R"({"pager": {"dataList": []}})",
                                   R"({"pager": {"dataList": [{}, {"num": "B2", "name": ")" +
                                       longName + R"(", "cover": "http://127.0.0.1:1/none"}]}})"};
    for (const std::string& data : answers) {
        replaceAnswers("/album/list", data);
        tap("ButtonTuiJian");
        awaitPictures();
        user.screenshotAllSizes(textsOf("ListTuiJian", "title").isEmpty() ? "catalogue-empty"
                                                                          : "catalogue-odd");
    }
    // The album without fields keeps its row, so the positions in the list still match those in
    // the answer.
    EXPECT_THAT(textsOf("ListTuiJian", "title"), ElementsAre("", "B2"));
}

TEST_F(CatalogueTest, TheBackendGoesAwayAndAPullBringsTheAlbumsBack)
{
    startService();
    // The service is stopped and the device offline before the launch, so the very first request
    // fails.
    service->stop();
    device->system().isOnline = false;
    launch();
    ASSERT_TRUE(awaitShown("ButtonNoNetwork"));
    advance(0.4s);
    user.screenshotAllSizes("catalogue-offline");
    advance(3s);

    user.drag(part("ListTuiJian"), {0, 500});
    // Also after a failure the header must return to Normal, or the list could not be pulled
    // again.
    ASSERT_TRUE(runUntil([&] { return headerState("ListTuiJian") == ScrollPaneHeader::Normal; },
                         frameLength));
    EXPECT_FALSE(shows("ButtonNoNetwork")) << "this list's pull only logs a failure";
    advance(1s);

    service->restart();
    user.drag(part("ListTuiJian"), {0, 500});
    EXPECT_EQ(headerState("ListTuiJian"), ScrollPaneHeader::Refreshing);
    // Looking once per frame catches the list when it is filled while the header still says
    // Refreshing, which the screenshot is to show.
    ASSERT_TRUE(runUntil([] { return part<List>("ListTuiJian").count() == 3; }, frameLength));
    user.screenshotAllSizes("catalogue-refreshing");
    advance(2.1s);
    EXPECT_EQ(headerState("ListTuiJian"), ScrollPaneHeader::Refreshed);
    advance(1.5s);
    EXPECT_EQ(headerState("ListTuiJian"), ScrollPaneHeader::Normal);
    EXPECT_EQ(part<List>("ListTuiJian").scrollPosition(), 0);

    // 120 is too short a pull to ask for anything, where 500 was enough above.
    const int before = requestsTo("/album/list");
    user.drag(part("ListTuiJian"), {0, 120});
    deliverHeldAnswers();
    EXPECT_EQ(requestsTo("/album/list"), before) << "a short pull reloads nothing";
}

TEST_F(CatalogueTest, SearchFindsAlbumsOfEveryListByAPartOfTheirName)
{
    launch();
    HalvoDebug::EnableLog = true;
    tap("ButtonFind");
    tap("InputFind");
    // Four albums in all, although the three tabs show 3 + 2 + 2 rows, because albums that stand
    // in two lists count once. Typing has to wait for this, as the search goes through them.
    ASSERT_TRUE(runUntil([] { return logged().contains("获取所有图录总数：4"); }));
    user.type("有灵");
    // The match may lie anywhere in the name, here at its end.
    EXPECT_THAT(textsOf("ListFind", "num"), ElementsAre("万物有灵"));
    user.screenshotAllSizes("catalogue-search");
    tap("ButtonDeletInput");
    // An empty search shows no albums rather than all of them.
    EXPECT_THAT(textsOf("ListFind", "num"), IsEmpty());

    tap("InputFind");
    user.type("万");
    tapItem("ListFind", 0);
    awaitPictures();
    EXPECT_EQ(part("Name").text(), "万物有灵");
    tap("ButtonBack");
    EXPECT_TRUE(shows("ListTuiJian"));
}

TEST_F(CatalogueTest, ARejectedLoginIsDroppedAndThePromptShown)
{
    logIn();
    launch();
    EXPECT_THAT(device->analytics().calls,
                Contains("start " + settings.analyticsAppId + " 数字青岚华为"));
    // Both messages speak of logging in, one asking for it and one calling it busy, but neither
    // rejects the account, so the login must survive. These come first because the locked account
    // below ends it.
    for (const std::string harmless : {"请登录后操作", "登录繁忙"}) {
        failAnswers("/album/list", harmless);
        tap("ButtonWenBo");
        ASSERT_TRUE(awaitShown("MainGroup"));
        EXPECT_TRUE(ArService::IsLogin());
    }
    failAnswers("/album/list", "帐号被锁定");
    tap("ButtonWenBo");
    ASSERT_TRUE(runUntil([this] { return isInFront(UIPanelType::LoginTips); }));
    EXPECT_FALSE(ArService::IsLogin());
}

TEST_F(CatalogueTest, ALinkOpensItsAlbumAndCardOnceAndOnlyOverTheCatalogue)
{
    // The first card has no name and the second has one, so the analytics event below proves that
    // the link's card was opened and not just the first.
    site.writePicture("c.jpg", 1);
    site.write("catalog.json", R"({"albums": [{"num": "A1", "recommend": true, "detail": [
        {"num": "c1", "cover": "c.jpg"}, {"num": "c2", "name": "第二张", "cover": "c.jpg"}]}]})");
    // Set before the launch, as when a link starts the app.
    device->setLaunchUrl("orbicard://album?num=A1&card=c2");
    launch();
    // Twice, as the link opens the album first and then the card in it, each with its own pictures
    // and delay.
    for (int wait = 0; wait < 2; ++wait) {
        awaitPictures();
        advance(2.1s);
    }
    ASSERT_TRUE(shows("GroupARCadeDetail"));
    EXPECT_THAT(device->analytics().calls, Contains("event 卡片名称 第二张"));

    for (const QString button :
         {"ButtonHideARCadeDetail", "ButtonBack", "ButtonMy", "ButtonCatalogue"})
        tap(button);
    // Back on the catalogue, the used link must not open the album a second time.
    advance(3s);
    EXPECT_TRUE(isInFront(UIPanelType::ListAtlasPanel));

    tap("ButtonMy");
    // The link arrives while another page is open and is kept until the catalogue is back.
    device->onLinkOpened.raise("orbicard://album?num=A1");
    advance(3s);
    tap("ButtonCatalogue");
    advance(2s);
    EXPECT_TRUE(isInFront(UIPanelType::ListAtlasDetailsPanel));

    tap("ButtonBack");
    // Brings the login panel to the front, so that the next link arrives beneath it.
    panel(UIPanelType::ListAtlasPanel).ToDownLoading(UIPanelType::LoginPanel);
    device->onLinkOpened.raise("orbicard://album?num=A1");
    advance(3s);
    ASSERT_TRUE(isInFront(UIPanelType::LoginPanel));
    tap("ButtonSkip");
    advance(2s);
    EXPECT_TRUE(isInFront(UIPanelType::ListAtlasDetailsPanel)) << "it waited for the login";
}

TEST_F(CatalogueTest, AListCanBeRefreshedAndAPictureLoadedByCode)
{
    launch();
    // Refreshes the 文博 list although its tab was not tapped, and the header shows it at once.
    panel<ListAtlasPanel>(UIPanelType::ListAtlasPanel).StartToRefresh();
    EXPECT_EQ(headerState("ListVertical"), ScrollPaneHeader::Refreshing);
    ASSERT_TRUE(runUntil([] { return part<List>("ListVertical").count() == 2; }, frameLength));
    awaitPictures();

    auto& loader = part<List>("ListVertical").itemAt(0)->child<Loader>("icon");
    const QString url = settings.api.baseUrl + "/files/cards/koi.jpg";
    ListAtlasPanel::LoadTexture(loader, url, url + "!w256");
    // The wait ends only at a width of 900, so the loader must end up with the picture itself and
    // not with the smaller "!w256" one.
    EXPECT_TRUE(runUntil([&] { return loader.image().width() == 900; }));
}

} // namespace
} // namespace orbicard
