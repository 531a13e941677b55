/*
 * Exercises the member's own page: its record tabs and carousel, the settings, and what remains
 * after a logout or a lost connection. Most tests start from openAsMember(), which builds up a
 * member's history through the service interface before the app is launched, so the page loads it
 * like existing data. From there they tap through the page and compare texts, visible widgets, the
 * window list and the login state. LeavingTest reuses the fixture to run one scenario for two
 * different buttons.
 */
#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "platform/core/Files.h"
#include "platform/ui/List.h"
#include "support/app/ScreenFixture.h"

#include <QDir>

namespace orbicard {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MyPageTest : public ScreenFixture {
protected:
    // Runs the fixture's loop until the call has finished, then returns its result. It uses EXPECT
    // because gtest's ASSERT macros need a function that returns void.
    template <class T>
    T await(QFuture<T> call)
    {
        EXPECT_TRUE(runUntil([&] { return call.isFinished(); }));
        return call.result();
    }

    /// As a member who has scanned the first album's three cards and likes the second album.
    void openAsMember()
    {
        logIn();
        const auto api = ArApiProvider::Instance();
        const auto albums = *await(api->Album.ListAsync(true, {}, "order", 1, 10));
        // The arrow binds tighter than the star, so the star unwraps the album's detail, not the
        // answer itself.
        const auto cards = *await(api->Album.GetAsync(albums[0].num))->detail;
        for (const ArCard& card : cards)
            await(api->Ar.ImageSearchAsync(card.num, DeviceModelSystem::ANDROID, true));
        await(api->Album.FavAsync(albums[1].num));

        launch();
        tap("ButtonMy");
        // The number in the header is the sign that the member's data has reached the page. The
        // tests rely on this having happened.
        ASSERT_TRUE(runUntil([] { return part("PhoneNumber").text() == "13800138000"; }));
        deliverHeldAnswers();
        awaitPictures();
    }
};

TEST_F(MyPageTest, AGuestIsLedToTheLoginAndBackToTheirOwnPage)
{
    launch();
    tap("ButtonMy");
    ASSERT_TRUE(awaitShown("NoContent"));
    user.screenshotAllSizes("my-guest");
    tap("ButtonSetUp");
    EXPECT_FALSE(shows("ButtonSignOut"));
    tap("ButtonBack");

    tap("ButtonAvatar");
    tap("ButtonYes");
    ASSERT_TRUE(isInFront(UIPanelType::LoginPanel));
    // Logs in through the fixture instead of the form. The login window is still open, so
    // ButtonSkip is needed to return to the page, which must then show the member and no longer
    // the guest.
    logIn();
    tap("ButtonSkip");
    EXPECT_TRUE(runUntil([] { return part("PhoneNumber").text() == "13800138000"; }));
}

TEST_F(MyPageTest, TheCarouselDescribesItsCentreAndOpensTheRecordThatWasTapped)
{
    openAsMember();
    user.screenshotAllSizes("my-records");
    const List& records = part<List>("ListScanRecord");
    EXPECT_EQ(part("Name").text(), "谷纹青玉璧");
    EXPECT_EQ(part("ListConut").text(), "1/3");
    // The record in the centre is drawn 1.24 times its normal size.
    EXPECT_NEAR(records.itemAt(0)->scale().width(), 1.24, 1e-3);

    // Dragging to the right brings in the record on the left. The carousel is a ring, so going
    // back from 1/3 arrives at 3/3.
    user.drag(records, {330, 0});
    advance(1s);
    EXPECT_EQ(part("ListConut").text(), "3/3");
    EXPECT_EQ(part("Name").text(), "青花缠枝莲纹梅瓶");
    tap("ButtonMore");
    EXPECT_EQ(part<List>("ListTextDetail").itemAt(0)->text(), part("Detais").text());
    tap("ButtonHideTextDetail");

    // A tap near the right edge hits the neighbour of the centred record. With 3/3 in the centre,
    // that neighbour is 1/3, the jade disc shown at the start. Opening the centred record instead
    // would give a different name.
    user.tapAt({530, user.centreOf(records).y()});
    ASSERT_TRUE(awaitShown("ButtonVR"));
    EXPECT_EQ(part<List>("ARCadrDetail").itemAt(0)->text(), "谷纹青玉璧") << "the right neighbour";
    advance(0.4s);
    tap("ButtonImageDown");
    tap("ButtonYes");
    EXPECT_TRUE(QDir(device->pictures().folder()).entryList(QDir::Files).at(0).startsWith("谷纹"));
    tap("ButtonHideARCadeDetail");
    EXPECT_TRUE(isInFront(UIPanelType::MyPagePanel));
}

TEST_F(MyPageTest, EachTabShowsItsOwnRecordsWhicheverAnswerComesLast)
{
    openAsMember();
    // The scan records are held back while another tab is opened and filled. Their late arrival
    // must leave the name of the atlas record in place.
    holdAnswers("/history/scan");
    tap("ButtonScanRecord");
    ASSERT_TRUE(awaitHeldAnswer());
    user.screenshotAllSizes("my-loading");
    tap("ButtonMyAtlas");
    ASSERT_TRUE(awaitShown("ListMyAtlas"));
    deliverHeldAnswers();
    EXPECT_EQ(part("Name").text(), "国之瑰宝");

    tap("ButtonMyFavorites");
    awaitPictures();
    user.screenshotAllSizes("my-favourites");
    // openAsMember() likes exactly one album.
    EXPECT_EQ(part("ListConut").text(), "1/1");
    tapItem("ListFavorite", 0);
    awaitPictures();
    user.screenshotAllSizes("details");
    EXPECT_EQ(part("Name").text(), "丹青风雅");
    EXPECT_EQ(part("HeatInt").text(), "3");
    EXPECT_THAT(device->analytics().calls, Contains("event 我的_图册 我的图册"));
}

TEST_F(MyPageTest, AFailedFavouriteStatusSignsOutOnlyWhenOnlineAndLeavesAWayBack)
{
    openAsMember();
    tap("ButtonMyFavorites");
    // The same failing answer is met twice. Offline it must leave the login alone and report the
    // missing network; online it ends the login and leads to the login window.
    failAnswers("/setting/fav/", "no");
    device->system().isOnline = false;
    tapItem("ListFavorite", 0);
    ASSERT_TRUE(awaitShown("ButtonNoNetwork"));
    EXPECT_TRUE(ArService::IsLogin());
    advance(4s);
    tap("ButtonBack");

    device->system().isOnline = true;
    tapItem("ListFavorite", 0);
    ASSERT_TRUE(awaitShown("ButtonSkip"));
    EXPECT_FALSE(ArService::IsLogin());
    tap("ButtonSkip");
    tap("ButtonBack");
    // After skipping the login and going back, neither the details nor the login window may remain
    // above the page.
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::MyPagePanel)));
}

TEST_F(MyPageTest, OfflineATabKeepsItsRecordsAndALostLoginLeavesTheHeader)
{
    openAsMember();
    failAnswers("/history/scan", "down");
    device->system().isOnline = false;
    tap("ButtonScanRecord");
    ASSERT_TRUE(awaitShown("ButtonNoNetwork"));
    advance(4s);
    // A failed reload must not empty the tab: the three records loaded earlier stay, and so does
    // the counter.
    EXPECT_TRUE(shows("ListScanRecord") && !shows("NoContent"));
    EXPECT_EQ(part("ListConut").text(), "1/3");

    // Drops the stored login behind the page's back. The header has to notice within two frames,
    // without a tap or an answer.
    ArApiProvider::deleKeyMember();
    step(2);
    EXPECT_EQ(part("PhoneNumber").text(), "未登录");
}

TEST_F(MyPageTest, TheSettingsSwitchSoundAndLogClearTheCacheAndOpenPages)
{
    openAsMember();
    UiRoot& ui = UiRoot::current();
    // Holds the button without releasing it. The log is on after 10.5 seconds and off again after
    // 11.5, so the press goes on acting while it lasts.
    user.press(part("ButtonSetUp"));
    advance(10.5s);
    EXPECT_TRUE(ui.isLogVisible() && HalvoDebug::EnableLog);
    advance(1s);
    // With "or" inside EXPECT_FALSE, both the visible log and the logging flag must be off.
    EXPECT_FALSE(ui.isLogVisible() || HalvoDebug::EnableLog);
    user.release();

    tap("ButtonSetUp");
    user.screenshotAllSizes("my-settings");
    tap("ButtonTurnOnSound");
    EXPECT_EQ(ui.volume(), 0);
    EXPECT_EQ(part("ButtonTurnOnSound").text(), "开启音效");
    for (const QString link : {"ButtonHelp", "ButtonICP"})
        tap(link);
    EXPECT_THAT(device->urlOpener().opened,
                ElementsAre(settings.shortLinkHost + "/q0", settings.icpHost + "/#/home"));

    const QDir data(device->dataFolder());
    // Puts a file in the model folder so that clearing has something to remove. The caches folder
    // must survive, which tells a targeted clean-up from wiping the whole data folder.
    ASSERT_TRUE(Files::writeAtomically(data.filePath("AssetBundle/model"), ""));
    tap("ButtonClearBuffer");
    EXPECT_TRUE(isInFront(UIPanelType::DownloadingPanel));
    EXPECT_FALSE(data.exists("AssetBundle") || data.exists("CloudRecognizer"));
    EXPECT_TRUE(data.exists("caches"));
    // Two seconds after the tap the message is visible, and two seconds later it has gone by
    // itself.
    advance(2s);
    EXPECT_TRUE(shows("CleraBufferTips"));
    advance(2s);
    EXPECT_FALSE(shows("CleraBufferTips"));
}

// The parameter is the name of the settings button to tap. Signing out and cancelling the account
// have to pass the same steps.
class LeavingTest : public MyPageTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeavingTest, EndsOnAnEmptyPageUnderTheLoginOnceConfirmed)
{
    openAsMember();
    tap("ButtonSetUp");
    tap(GetParam());
    // Declines the confirmation first: until yesButton is tapped, the member must stay logged in.
    tap("closeButton");
    EXPECT_TRUE(ArService::IsLogin());

    tap(GetParam());
    // The button's name is part of the picture's name, so the two runs do not share a screenshot,
    // for example "my-ButtonSignOut".
    user.screenshotAllSizes(QString("my-") + GetParam());
    tap("yesButton");
    ASSERT_TRUE(awaitShown("ButtonSkip"));
    advance(0.4s);
    EXPECT_FALSE(ArService::IsLogin());
    tap("ButtonSkip");
    tap("ButtonBack");
    EXPECT_EQ(part("PhoneNumber").text(), "未登录");
    // An empty list, not just a hidden one, shows that nothing of the former member's records is
    // left on the page.
    EXPECT_EQ(part<List>("ListScanRecord").count(), 0);
    EXPECT_TRUE(shows("NoContent"));
}

INSTANTIATE_TEST_SUITE_P(Accounts, LeavingTest,
                         testing::Values("ButtonSignOut", "ButtonSignCancel"));

} // namespace
} // namespace orbicard
