#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "support/SpaceMatchers.h"
#include "support/app/ScreenFixture.h"

#include <QDir>

namespace orbicard {
namespace {

class PreviewTest : public ScreenFixture {
protected:
    /// As far as the details of the bronze vessel's card.
    PreviewTest()
    {
        launch();
        tapItem("ListTuiJian", 0);
        tapItem("LishMap", 1);
        EXPECT_TRUE(awaitShown("ButtonVR"));
    }

    [[nodiscard]] bool awaitModel()
    {
        return runUntil([] { return Current::TrackerObject != nullptr; });
    }
};

TEST_F(PreviewTest, TheModelIsDrawnOverItsBackgroundAndUnderTheHelpAndIsStoredForNextTime)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    advance(0.2s);
    user.screenshotAllSizes("preview");
    EXPECT_THAT(Current::TrackerObject->localPosition(), IsNear({0, 0, 2}));
    EXPECT_EQ(part<Loader>("VRBackground").url(), "ui://Panel_ShowModel/金属");
    EXPECT_TRUE(shows("ButtonAudioCn"));
    const QColor bronze = user.screenshot("preview").pixelColor(270, 330);
    EXPECT_GT(bronze.hsvSaturationF(), 0.2) << "the background is grey";

    tap("ButtonAutoRotation");
    EXPECT_FALSE(Current::contentComponent<TrackerObjectManager>()->AutoRotate);
    tap("ButtonHelp");
    tap("ButtonCloseHelp");
    tap("ButtonCloseHelp");
    EXPECT_GT(user.screenshot("preview").pixelColor(270, 330).hsvSaturationF(), 0.2);

    tap("ButtonRemake");
    EXPECT_FALSE(Current::TrackerObject);
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    EXPECT_EQ(requestsTo("ding.glb"), 1);

    tap("ButtonBack");
    tap("ButtonHideARCadeDetail");
    EXPECT_TRUE(shows("LishMap")) << "no veil is left on the album";
}

TEST_F(PreviewTest, TheDescriptionKeepsItsHeightForAShorterIntroduction)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    tap("ButtonDetails");
    ASSERT_TRUE(awaitShown("GroupTextDetail"));
    const Widget& item = *part<List>("ListTextDetail").itemAt(0);
    const double height = item.height();
    EXPECT_EQ(height, item.child("title").height());
    tap("ButtonHideTextDetail");

    replaceAnswers("/api/ar/search", R"({"info": {"name": "铜鼎", "intro": "一只铜鼎。"}})");
    tap("ButtonDetails");
    EXPECT_EQ(item.text(), "一只铜鼎。");
    EXPECT_LT(item.child("title").height(), height);
    EXPECT_EQ(item.height(), height);
}

TEST_F(PreviewTest, WhatArrivesAfterThePreviewWasClosedIsDropped)
{
    for (const std::string held : {"/api/ar/search", "ding.glb"}) {
        holdAnswers(held);
        tap("ButtonVR");
        ASSERT_TRUE(awaitHeldAnswer());
        step(2);
        user.screenshotAllSizes("preview-waiting");
        tap("ButtonBack");
        deliverHeldAnswers();
        EXPECT_FALSE(Current::TrackerObject) << held;
        EXPECT_EQ(PlatformUtils::ModelName, "") << held;
    }
}

TEST_F(PreviewTest, ALoginThatLeadsToTheScannerLeavesNoModelToBlockIt)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    panel(UIPanelType::LoginPanel).ToOtherPanel(UIPanelType::ScanitPanel);
    EXPECT_FALSE(Current::TrackerObject);
    showCard("vase");
    EXPECT_TRUE(awaitCard());
}

TEST_F(PreviewTest, WithoutAUsableCardNothingIsWrittenAndTheControlsDoNothing)
{
    for (const std::string card :
         {"null", R"({"info": {"resource": {"name": "../evil", "key": "x"}}})"}) {
        replaceAnswers("/api/ar/search", card);
        const int searches = requestsTo("/api/ar/search");
        tap("ButtonVR");
        ASSERT_TRUE(runUntil([&] { return requestsTo("/api/ar/search") > searches; }));
        awaitAnswers();
        for (const QString control : {"ButtonAutoRotation", "ButtonAudiosPlay"})
            tap(control);
        EXPECT_FALSE(shows("GroupDownImage"));
        EXPECT_FALSE(QDir(device->dataFolder()).exists("evil"));
        tap("ButtonBack");
    }
}

} // namespace
} // namespace orbicard
