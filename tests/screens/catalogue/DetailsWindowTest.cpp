/*
 * Opens album and card details in a launched app and checks what they show, save and open. The
 * fixture's constructor writes a small catalogue and its pictures to the test site, and each test
 * then launches the app and reaches a screen by tapping list items. Expectations read widgets by
 * name and the side effects left on the test device, such as opened addresses and saved files.
 * Tests hold, fail or replace the answers of an address to choose what the app receives and in
 * which order.
 */
#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"
#include "support/app/ScreenFixture.h"

#include <QDir>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DetailsTest : public ScreenFixture {
protected:
    /// Two albums. The first has a card with everything, and one that offers nothing.
    DetailsTest()
    {
        // Twice as wide as high, so the card test can expect an icon exactly half as high as it is
        // wide.
        site.writePicture("wide.jpg", 1, {800, 400});
        site.writePicture("face.jpg", 2, {600, 800});
        // The content need not be a real model, because these tests check that the preview button
        // shows and do not tap it.
        site.write("m.glb", "never loaded");
        // The two introductions sit on either side of the limit for ButtonMore: 49 characters show
        // it, 48 do not. Card c2 has no resource and refuses downloads, so neither of its buttons
        // may appear. The slash in the name of c1 matters to the test that saves its picture.
        site.write("catalog.json", R"({"albums": [
            {"num": "A1", "name": "甲", "recommend": true, "buyLink": "https://shop/1", "intro": ")" +
                                       QString(49, u'长').toUtf8() + R"(", "detail": [
                {"num": "c1", "name": "瓶/一", "cover": "wide.jpg", "downloadLink": "face.jpg",
                 "resource": {"key": "m.glb"}},
                {"num": "c2", "name": "二", "cover": "face.jpg", "download": false}]},
            {"num": "A2", "name": "乙", "recommend": true, "cover": "face.jpg", "intro": ")" +
                                       QString(48, u'短').toUtf8() + R"("}]})");
    }

    void openAlbum(int index)
    {
        tapItem("ListTuiJian", index);
        awaitPictures();
    }

    // Looks the item up again on each call, so no reference outlives a change of card. A card must
    // be on show, since the item is dereferenced unchecked.
    static Button& cardItem() { return *part<List>("ARCadrDetail").itemAt(0); }
    QStringList savedFiles() { return QDir(device->pictures().folder()).entryList(QDir::Files); }
};

TEST_F(DetailsTest, AnAlbumShowsItsOwnCountersAndOnlyTheButtonsThatApply)
{
    launch();
    openAlbum(0);
    user.screenshotAllSizes("details-plain");
    EXPECT_EQ(part("HeatSting").text(), "1人观看");
    // Album A1 lists two cards.
    EXPECT_EQ(part("HeatInt").text(), "2");
    tap("ButtonShopping");
    ASSERT_TRUE(runUntil([this] { return !device->urlOpener().opened.isEmpty(); }));
    EXPECT_THAT(device->urlOpener().opened, ElementsAre("https://shop/1"));
    tap("ButtonMore");
    EXPECT_EQ(part<List>("ListTextDetail").itemAt(0)->text().size(), 49);
    tap("ButtonHideTextDetail");
    tap("ButtonBack");

    openAlbum(1);
    user.screenshotAllSizes("details-empty");
    EXPECT_EQ(part("Name").text(), "乙");
    // A2 has no buyLink and an introduction of 48 characters. The "or" inside EXPECT_FALSE demands
    // that both buttons are hidden.
    EXPECT_FALSE(shows("ButtonMore") || shows("ButtonShopping"));
}

TEST_F(DetailsTest, ALateAnswerNeverFillsTheScreenForAnEarlierAlbumOrCard)
{
    launch();
    // Holds the answer for A2 while the user goes back and opens A1. Once released, it must not
    // replace the name already shown.
    holdAnswers("/api/ar/album/A2");
    tapItem("ListTuiJian", 1);
    ASSERT_TRUE(awaitHeldAnswer());
    user.screenshotAllSizes("details-loading");
    tap("ButtonBack");
    openAlbum(0);
    deliverHeldAnswers();
    EXPECT_EQ(part("Name").text(), "甲");

    // The same race between two cards. The answer for c1 would bring both buttons with it and c2
    // offers neither, so a late answer that was applied would show in the buttons as well as in
    // the name.
    holdAnswers("/api/ar/search");
    tapItem("LishMap", 0);
    ASSERT_TRUE(awaitHeldAnswer());
    tap("ButtonHideARCadeDetail");
    tapItem("LishMap", 1);
    deliverHeldAnswers();
    EXPECT_EQ(cardItem().text(), "二");
    EXPECT_FALSE(shows("ButtonVR") || shows("ButtonImageDown"));
}

TEST_F(DetailsTest, ACardsPictureIsSavedAndOnlyThenReportedAsSaved)
{
    launch();
    openAlbum(0);
    tapItem("LishMap", 0);
    ASSERT_TRUE(awaitShown("ButtonVR"));
    awaitPictures();
    user.screenshotAllSizes("details-card");
    EXPECT_DOUBLE_EQ(cardItem().child("icon").height(), cardItem().child("icon").width() / 2);
    EXPECT_EQ(part("ButtonVR").x(), part("ButtonImageDown").x() - 100);
    EXPECT_EQ(PlatformUtils::IsArImageNum, "c1");

    // With the picture's address failing, confirming the prompt must show the failure hint and
    // leave the folder empty.
    failAnswers("face.jpg", "gone");
    tap("ButtonImageDown");
    user.screenshotAllSizes("details-save-prompt");
    tap("ButtonYes");
    EXPECT_TRUE(shows("ButtonPhtotTips") && !shows("PhtotTips"));
    EXPECT_THAT(savedFiles(), IsEmpty());

    answerNormally();
    auto& save = part<Button>("ButtonImageDown");
    // Two clicks with no time between them must still end in one saved file, which the size check
    // below confirms.
    save.click();
    save.click();
    advance(0.4s);
    tap("ButtonYes");
    EXPECT_TRUE(shows("PhtotTips") && !shows("ButtonPhtotTips"));
    ASSERT_EQ(savedFiles().size(), 1);
    // The slash in "瓶/一" has become an underscore. Left in, it would act as a folder separator in
    // the path.
    EXPECT_TRUE(savedFiles()[0].startsWith("瓶_一_"));
    // The source face.jpg is 600 wide, so the saved copy does not have the size of the source.
    EXPECT_EQ(QImage(device->pictures().folder() + '/' + savedFiles()[0]).width(), 512);
}

TEST_F(DetailsTest, ACardsPictureOfUnknownOrAbsurdShapeStillGetsAUsableHeight)
{
    launch();
    openAlbum(0);
    // Each pair holds an answer and the expected height in widths. A width of 0 gives no usable
    // ratio and falls back to a square, 1. A ratio of 1 to 2000000000 is cut to 8.
    for (const auto& [resource, widthsHigh] :
         {std::pair{R"({"info": {"width": 0, "height": 5}})", 1},
          {R"({"info": {"width": 1, "height": 2000000000}})", 8}}) {
        replaceAnswers("/api/app/res/info", resource);
        tapItem("LishMap", 0);
        ASSERT_TRUE(awaitShown("ButtonImageDown"));
        awaitPictures();
        user.screenshot("details-card-odd");
        const Widget& picture = cardItem().child("icon");
        EXPECT_DOUBLE_EQ(picture.height(), picture.width() * widthsHigh);
        tap("ButtonHideARCadeDetail");
    }
}

TEST_F(DetailsTest, AGuestIsAskedToLogInAndAMembersFavouriteIsKept)
{
    launch();
    openAlbum(0);
    tap("ButtonFavorites");
    ASSERT_TRUE(runUntil([this] { return isInFront(UIPanelType::LoginTips); }));
    advance(0.4s);
    tap("ButtonClose");

    logIn();
    tap("ButtonFavorites");
    ASSERT_TRUE(awaitShown("ButtonYiFavorites"));
    // Leaving and reopening the album makes the mark come from a fresh showing of the screen, not
    // from the button that was just tapped.
    tap("ButtonBack");
    openAlbum(0);
    ASSERT_TRUE(awaitShown("ButtonYiFavorites"));
    tap("ButtonYiFavorites");
    ASSERT_TRUE(awaitShown("ButtonFavorites"));

    tap("ButtonScanit");
    // Comparing the whole window list also proves that the details did not stay open beneath the
    // scanner.
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ScanitPanel)));
}

} // namespace
} // namespace orbicard
