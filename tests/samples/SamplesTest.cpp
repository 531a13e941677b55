/*
 * Runs the sample screens against a local demo service and the one WebCacher that they share. The
 * fixture writes a catalogue, starts the service and points SampleSettings at it before a sample
 * is added to holder, and settle() then waits until the cacher has nothing left to do.
 * PhotoListTest adds the photo list and its viewer and begins with the first page loaded.
 */
#include "platform/core/Log.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Slider.h"
#include "samples/DataProvider.h"
#include "samples/PullToRefreshMainTarnstore.h"
#include "samples/SampleUi.h"
#include "samples/ScrollPaneHeaderTarnstore.h"
#include "samples/Thumbnail.h"
#include "samples/test.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"
#include "support/ui/UiFixture.h"
#include "webcache/CacherSettings.h"
#include "webcache/WebCacher.h"

#include <QRegularExpression>

namespace orbicard::samples {
namespace {

using namespace testing;

/// The samples against a demo service that has 25 upright photos: 24 cards and their album.
class SamplesTest : public UiFixture {
protected:
    SamplesTest()
    {
        QByteArrayList cards;
        for (int i = 0; i < 24; ++i) {
            site.writePicture(QString("%1.jpg").arg(i), i, {300, 400});
            cards << QString(R"({"num": "c%1", "name": "照片%1", "cover": "%1.jpg",
                                 "downloadLink": "%1.jpg"})")
                         .arg(i)
                         .toUtf8();
        }
        site.write("catalog.json",
                   R"({"albums": [{"num": "A", "detail": [)" + cards.join(',') + "]}]}");
        // The service starts once its files are written, and only then is there a base address for
        // the settings.
        service.emplace(site.options());
        SampleSettings::current = SampleSettings::ofDemoService(service->settings().baseUrl);
        user.showWindow({1280, 800});
    }

    ~SamplesTest() override
    {
        // The samples and the object of this name, spelt as here, go while the service, the site
        // and the device still exist, since members are destroyed after this body. find() is
        // dereferenced unchecked, so the object must be there.
        holder.destroy();
        scene.find(u"Singletion")->destroy();
        step();
    }

    static WebCacher& cacher() { return *WebCacher::Instance(); }

    void settle()
    {
        // The first step lets a sample send its requests, as the cacher would otherwise count as
        // idle too early. The last one lets the results reach the screen.
        step();
        // A failed ASSERT leaves only this method, and the calling test goes on.
        ASSERT_TRUE(runUntil([] { return cacher().isIdle(); }));
        step();
    }

    TestDevice device;
    demo::DemoSite site;
    std::optional<demo::DemoService> service;
    SceneObject& holder = scene.create("Sample");
};

TEST_F(SamplesTest, TheSelfTestGetsEachAnswerFromWhereItsStepsAllow)
{
    holder.addComponent<test>();
    QStringList sources;
    QStringList errors;
    // Each round reads the log of one stage and clears it, so no line is counted twice, and then
    // skips the three seconds to the next stage.
    for (int pause = 0; pause < 7; ++pause) {
        settle();
        for (const Log::Line& line : Log::recent()) {
            // Only answers with status True match, and the captured word is the place the data
            // came from.
            const auto done =
                QRegularExpression("^done:.*from-(\\w+),status-True").match(line.text);
            if (done.hasMatch())
                sources << done.captured(1);
            // The count of answers so far places the error: "after answer 7" lies between the
            // seventh source, Memory, and the eighth, Origin.
            if (line.level == Log::Level::Error)
                errors << QString("after answer %1: %2").arg(sources.size()).arg(line.text);
        }
        Log::clear();
        jump(3s);
    }

    EXPECT_THAT(sources, ElementsAre("Origin", "Origin", "Memory", "Disk", "Disk", "Memory",
                                     "Memory", "Origin", "Origin"));
    // Its "error resource" is the picture that the step before has just put into memory.
    EXPECT_THAT(errors, ElementsAre("after answer 7: data should be download from server"));
    EXPECT_TRUE(logged().last().startsWith("statistic info:\n\t total:11"));
}

TEST_F(SamplesTest, TheViewerAloneLoadsAtOnceAndAlwaysAsksTheServer)
{
    Window& view = holder.addComponent<Thumbnail>(true).view();
    step();
    // The button is off while the first picture is loading and must work again for the tap below.
    EXPECT_FALSE(view.child("btn_refresh").isEnabled());
    settle();
    EXPECT_EQ(view.child<Loader>("img").image().size(), QSize(300, 400));
    EXPECT_DOUBLE_EQ(view.child("img").height(), view.size().height());

    service->clearRequests();
    user.tap(view.child("btn_refresh"));
    settle();
    // The picture was loaded a moment ago, yet the refresh goes to the service again.
    EXPECT_THAT(service->requests(), SizeIs(1));
    user.tap(view.child("bg"));
    EXPECT_TRUE(view.isShown());
}

TEST_F(SamplesTest, TheSampleHeaderIsReadyOncePulledPastItsHeight)
{
    // The class has to be set before the window creates its content, or the dynamic_cast below
    // would throw.
    ui.packages().setComponentClass<ScrollPaneHeaderTarnstore>("ui://PublicPackage/Footer");
    Window window;
    window.setContent("PublicPackage", "Footer");
    auto& header = dynamic_cast<ScrollPaneHeader&>(window.content());
    // One unit above the design height is enough to be ready.
    header.setHeight(header.designSize().height() + 1);
    EXPECT_TRUE(header.ReadyToRefresh());
    settle();
}

class PhotoListTest : public SamplesTest {
protected:
    PhotoListTest() { settle(); }

    List& photos() { return view.child<List>("list1"); }
    // The index of the header's first controller is compared with the states of ScrollPaneHeader.
    int headerState() { return photos().header().firstChild<Controller>()->index(); }

    // Members are initialised in the order they are declared, so the viewer exists when the list
    // is given it, and both exist when the constructor settles.
    Thumbnail& viewer = holder.addComponent<Thumbnail>(false);
    Window& view = holder.addComponent<PullToRefreshMainTarnstore>(viewer).view();
};

TEST_F(PhotoListTest, PagesAreAppendedByAPullUpAndReplacedByAPullDown)
{
    // A page holds 20 of the 25 photos, so the pull up below can add only five.
    EXPECT_EQ(photos().count(), 20);
    EXPECT_EQ(headerState(), ScrollPaneHeader::Refreshed);
    Button& first = *photos().itemAt(0);
    EXPECT_EQ(first.text(), "照片0");
    // The photos are 300 × 400, so an item is as high as 4/3 of its width. Its icon comes 256
    // wide, not at full size.
    EXPECT_NEAR(first.height(), first.width() * 4 / 3, 0.01);
    EXPECT_EQ(first.child<Loader>("icon").image().width(), 256);
    advance(2.5s);
    EXPECT_EQ(headerState(), ScrollPaneHeader::Normal);

    for (int i = 0; i < 3; ++i) // The list grows as its items take their heights.
        photos().scrollTo(19);
    user.drag(photos(), {0, -500});
    settle();
    EXPECT_EQ(photos().count(), 25);

    advance(1s);
    photos().scrollToTop();
    user.drag(photos(), {0, 500});
    settle();
    // A pull down starts again with the first page, so the five photos of the second are gone.
    EXPECT_EQ(photos().count(), 20);
}

TEST_F(PhotoListTest, ACategoryIsSearchedAndABrokenAnswerKeepsThePhotos)
{
    // Every request is now answered with a number in "results", which cannot be read as photos.
    service->intercept([](const demo::ServedRequest&, auto&) {
        return demo::Answer{.body = R"({"results": 7})"};
    });
    user.tap(*view.child<List>("categories").itemAt(1));
    settle();
    EXPECT_EQ(service->requests().back().parameter("query"), "文博");
    // The old photos stay when the answer is of no use, and the header still leaves its refreshing
    // state.
    EXPECT_EQ(DataProvider::Instance().Images.size(), 20U);
    EXPECT_EQ(headerState(), ScrollPaneHeader::Normal);
}

TEST_F(PhotoListTest, ClearingSparesOnlyWhatItemsHoldAndASliderSetsTheLimit)
{
    user.tap(*photos().itemAt(1));
    settle();
    user.screenshot("viewer");
    ASSERT_TRUE(viewer.view().isShown());
    // Holding the request's data lets the test look at its texture after the viewer is closed. The
    // pointer alone does not save the texture from being cleared.
    const RequestDataPtr viewed = requestOf(viewer.view().child("img"))->Data;
    user.tap(viewer.view().child("bg"));

    user.tap(view.child("clear_memory"));
    // The closed viewer no longer holds its picture, so it is dropped, while the one on the list's
    // item stays.
    EXPECT_TRUE(viewed->texture().isNull());
    EXPECT_FALSE(requestOf(*photos().itemAt(1))->Data->texture().isNull());
    EXPECT_NE(view.child("disk_info").text(), "disk:0.00M");
    user.tap(view.child("clear_disk"));
    step();
    EXPECT_EQ(view.child("disk_info").text(), "disk:0.00M");

    EXPECT_EQ(view.child<Slider>("slider_memory").value(), 15);
    user.tap(view.child("slider_memory"));
    // The tap moves the slider away from 15, and the limit is set in bytes: 50 × 1024 × 1024 =
    // 52,428,800.
    EXPECT_EQ(CacherSettings::MaxMemoryCacheSize, 52'428'800);
    user.pressKey(Qt::Key_Escape);
    step();
    EXPECT_TRUE(device.hasQuit());
}

} // namespace
} // namespace orbicard::samples
