/*
 * Drives the scanner by taps, gestures and staged camera pictures, then checks the panels, the
 * camera, the narration and the content that result. Each test enters through `openScanner`,
 * directly or by way of `openImageCard`, so preferences and cameras that the start depends on must
 * be set up before that call. `scan` and `openImageCard` bring content up, and `viewer` then gives
 * access to the object behind the widgets. Several tests hold answers back or block the worker
 * pool to stop a load halfway.
 */
#include "ar/Current.h"
#include "ar/behaviours/PlayAnimationController.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/ProgressBar.h"
#include "support/PoolBlock.h"
#include "support/SpaceMatchers.h"
#include "support/app/ScreenFixture.h"

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ScanScreenTest : public ScreenFixture {
protected:
    void openScanner()
    {
        launch();
        tap("ButtonScanIt");
    }

    /// Scans the card and then holds the picture still, which spares the tracker its work.
    void scan(const QString& card)
    {
        scanCard(card);
        // Frozen only after `scanCard` has returned, as the card must first be found and its
        // content loaded.
        camera->freeze();
        advance(0.5s);
    }

    /// Scans the image card and waits for its picture to show in the viewer, with the controls
    /// open.
    [[nodiscard]] bool openImageCard()
    {
        openScanner();
        scanCard("landscape");
        // `runUntil` keeps the clock still by default; passing `frameLength` lets timed changes go
        // on during the wait.
        const bool isShown = runUntil(
            [this] { return isInFront(UIPanelType::ScanitImagePanel) && !shows("GroupDownImage"); },
            frameLength);
        // These 24 frames pass even when the wait has failed, so the caller has to check the
        // result.
        advance(0.4s);
        return isShown;
    }

    static TrackerObjectManager& viewer()
    {
        // The component is dereferenced unchecked, so call this only once the app has been
        // launched.
        return *Current::contentComponent<TrackerObjectManager>();
    }
};

TEST_F(ScanScreenTest, TheCameraWaitsForTheTipsToBeDismissedOnce)
{
    // Removed before the launch, so that the app starts with no record of the tips having been
    // dismissed.
    device->preferences().remove("HideTips");
    openScanner();
    user.screenshotAllSizes("scan-tips");
    EXPECT_FALSE(camera->isOpen());

    tap("ButtonScanitTips");
    EXPECT_TRUE(camera->isOpen());
    EXPECT_TRUE(device->display().keepsAwake);
    hideCard();
    user.screenshotAllSizes("scan-empty");

    tap("ButtonMy");
    EXPECT_FALSE(camera->isOpen());
    EXPECT_FALSE(device->display().keepsAwake);
    tap("ButtonScanIt");
    // `ElementsAre` demands exactly this one window, so tips that came back on the second visit
    // would fail here.
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ScanitPanel)));
}

TEST_F(ScanScreenTest, TheToolsWorkTheTorchTheCamerasAndTheHelp)
{
    const auto second = std::make_shared<TestCamera>();
    // Added before the launch, so that the scanner has a camera to switch to from the start.
    cameras.push_back(second);
    openScanner();
    hideCard();
    tap("BtnFlash");
    EXPECT_TRUE(camera->isTorchOn());
    tap("ButtonFlashTips");
    EXPECT_FALSE(camera->isTorchOn());

    tap("ButtonHelp");
    user.screenshotAllSizes("scan-help-buttons");
    // The help has two pages: the first close leads to the gestures, during which `BtnPopUp` is
    // hidden, and the second ends the help.
    tap("ButtonCloseHelp");
    EXPECT_FALSE(shows("BtnPopUp"));
    user.screenshotAllSizes("scan-help-gestures");
    tap("ButtonCloseHelp");
    EXPECT_TRUE(shows("BtnPopUp"));

    tap("ButtonFrontCamera");
    EXPECT_TRUE(second->isOpen() && !camera->isOpen());
    tap("ButtonFrontCamera");
    EXPECT_TRUE(camera->isOpen() && !second->isOpen());
}

TEST_F(ScanScreenTest, WithoutACameraItSaysSoUntilOneIsFound)
{
    cameras.clear();
    openScanner();
    user.screenshotAllSizes("scan-no-camera");
    tap("ButtonFrontCamera");
    EXPECT_FALSE(shows("ButtonFlashTips"));

    // The running app sees this camera because `launch` gave it a function that reads `cameras`
    // anew at each call.
    cameras.push_back(camera);
    tap("ButtonFrontCamera");
    EXPECT_TRUE(shows("ButtonFlashTips"));
}

TEST_F(ScanScreenTest, AModelIsNarratedInBothLanguagesAnimatedDescribedAndReset)
{
    openScanner();
    scan("koi");
    user.screenshotAllSizes("scan-model");
    EXPECT_TRUE(viewer().goModelVoiceSourceCN->isPlaying());
    // The button is named after the language being spoken, not the one it switches to: tapping
    // `ButtonAudioCn` starts the English source and brings up `ButtonAudioEn`.
    tap("ButtonAudioCn");
    EXPECT_TRUE(viewer().goModelVoiceSourceEN->isPlaying());
    EXPECT_FALSE(viewer().goModelVoiceSourceCN->isPlaying());
    EXPECT_TRUE(shows("ButtonAudioEn"));
    tap("ButtonAudiosPause");
    EXPECT_FALSE(viewer().goModelVoiceSourceEN->isPlaying());
    tap("ButtonAudiosPlay");
    EXPECT_TRUE(viewer().goModelVoiceSourceEN->isPlaying());

    tap("ButtonAnim");
    EXPECT_EQ(Current::contentComponent<PlayAnimationController>()->curMotion, 1);
    tap("ButtonPopUp");
    EXPECT_FALSE(part("ButtonRemake").isEnabled());
    // Opens the tools again, as `ButtonRemake` is disabled while they are folded away and is
    // needed below.
    tap("ButtonPopUp");

    tap("ButtonDetails");
    ASSERT_TRUE(awaitShown("GroupTextDetail"));
    advance(0.4s);
    user.screenshotAllSizes("scan-description");
    EXPECT_TRUE(part("DetailName").text().contains("锦鲤"));
    EXPECT_GT(part<List>("ListTextDetail").itemAt(0)->text().size(), 20);
    tap("ButtonHideTextDetail");

    tap("ButtonRemake");
    EXPECT_FALSE(Current::TrackerObject);
    EXPECT_FALSE(shows("ButtonPopUp"));
    // `IsSupersetOf` ignores order and allows further calls, so new events elsewhere do not break
    // this.
    EXPECT_THAT(device->analytics().calls,
                IsSupersetOf({"event VR_讲解音频 英文", "event 扫描_讲解音频 讲解音频关",
                              "event 扫描_介绍 介绍", "event 扫描_重置 重置"}));
}

TEST_F(ScanScreenTest, ThePlayAndPauseButtonsFollowTheNarrationOnlyWhileContentExists)
{
    openScanner();
    scan("koi");
    EXPECT_TRUE(part("ButtonAudiosPause").isVisible());
    // Paused on the viewer itself rather than by a tap, to show that the buttons follow the sound;
    // they do so in the next frame, hence the `step`.
    viewer().VoicePause();
    step();
    EXPECT_TRUE(part("ButtonAudiosPlay").isVisible() && !part("ButtonAudiosPause").isVisible());
    viewer().VoicePlay();
    step();
    EXPECT_TRUE(part("ButtonAudiosPause").isVisible() && !part("ButtonAudiosPlay").isVisible());

    camera->hideCard();
    tap("ButtonRemake");
    ASSERT_FALSE(Current::TrackerObject);
    // Without content the buttons are no longer updated, so the state of the last frame that had
    // content stays.
    EXPECT_TRUE(part("ButtonAudiosPause").isVisible()) << "the frames without content left it";
    EXPECT_FALSE(part("ButtonAudiosPlay").isVisible());
}

TEST_F(ScanScreenTest, TheDescriptionGrowsToALongerIntroductionAndKeepsItsHeightForAShorter)
{
    openScanner();
    scan("koi");
    const QString line = "锦鲤在荷塘里游弋，鳞片映着天光。";
    struct Case {
        QString intro;
        bool grows;
    };
    double height = 0;
    // The order matters, as each case starts from the height the one before left. The texts have
    // 64, 5 and 192 characters: the first and last must set the item to its title's height, while
    // the second must keep the height of the first.
    for (const auto& [intro, grows] :
         {Case{line.repeated(4), true}, {"一尾锦鲤。", false}, {line.repeated(12), true}}) {
        SCOPED_TRACE(intro.size());
        // The text is pasted into the JSON unescaped, so an introduction must hold no quotes,
        // backslashes or line breaks.
        replaceAnswers("/api/ar/search",
                       R"({"info": {"name": "锦鲤", "intro": ")" + intro.toStdString() + R"("}})");
        tap("ButtonDetails");
        ASSERT_TRUE(awaitShown("GroupTextDetail"));
        // Stops the test before the item is dereferenced below.
        ASSERT_TRUE(part<List>("ListTextDetail").itemAt(0));
        const Widget& item = *part<List>("ListTextDetail").itemAt(0);
        const double title = item.child("title").height();
        EXPECT_EQ(item.text(), intro);
        EXPECT_EQ(item.height(), grows ? title : height);
        EXPECT_GE(item.height(), title) << "the text would be cut off";
        height = item.height();
        if (!grows)
            user.screenshotAllSizes("scan-description-shorter");
        tap("ButtonHideTextDetail");
    }
}

TEST_F(ScanScreenTest, FingersTurnScaleAndMoveAModelAndADoubleTapPutsItBack)
{
    openScanner();
    scan("koi");
    const SceneObject& content = *Current::TrackerObject;
    // With the automatic rotation left on, the model would turn without a finger and the angle
    // checks would prove nothing.
    tap("ButtonAutoRotation");
    EXPECT_FALSE(viewer().AutoRotate);

    user.pressAt({100, 300});
    for (const double distance : {20, 40, 60})
        user.moveBy({distance, 0}, 1);
    user.release();
    EXPECT_GT(content.localEulerAngles().z(), 1);
    advance(0.5s);
    user.pinch(200, 250);
    // The fingers spread by 250 / 200 = 1.25, yet the model is expected at 1.5 times `unitScale`:
    // its scale does not simply follow the ratio, as the image viewer's does.
    EXPECT_THAT(content.localScale(), IsWithin(0.05F, unitScale * 1.5F));

    advance(0.5s);
    user.tapAt({100, 300});
    user.tapAt({100, 300});
    // Gives the model time to return before its scale and angles are compared.
    advance(1s);
    EXPECT_THAT(content.localScale(), IsNear(unitScale));
    EXPECT_THAT(content.localEulerAngles(), IsNear({}));
}

TEST_F(ScanScreenTest, ADownloadShowsItsNameAndCanBeCancelledAndScannedAgain)
{
    openScanner();
    // Keeps the download unfinished, so that its progress can be seen and cancelled.
    holdAnswers("koi.glb");
    // `scanCard` would not do here: it waits for the loader to finish, which the held answer
    // prevents.
    showCard("koi");
    ASSERT_TRUE(awaitCard());
    ASSERT_TRUE(runUntil([] {
        return shows("ProgressBarLoading") && part<ProgressBar>("ProgressBarLoading").value() > 0;
    }));
    EXPECT_TRUE(part("TextLoadingName").text().contains("锦鲤"));
    user.screenshotAllSizes("scan-progress");

    tap("closeButton");
    // The answer arrives after the cancellation and must not bring the content up any more.
    deliverHeldAnswers();
    EXPECT_TRUE(isInFront(UIPanelType::ScanitPanel));
    EXPECT_FALSE(Current::TrackerObject);

    scan("koi");
    EXPECT_TRUE(Current::TrackerObject);
    EXPECT_TRUE(shows("ButtonRemake"));
}

TEST_F(ScanScreenTest, ContentStillOnItsWayIsGivenUpWhenTheScannerIsLeft)
{
    openScanner();
    // A first complete scan stores the koi's bundle, so that the loop below finds it on the
    // device.
    scanCard("koi");
    hideCard();
    tap("ButtonRemake");

    // A stored bundle that is being read, and a sound that is being downloaded.
    for (const auto& [card, cate] : {std::pair{"koi", "AR_MODEL"}, {"landscape", "IMAGE"}}) {
        SCOPED_TRACE(card);
        // The earlier koi scan may have left `AR_MODEL` here, and the wait for `cate` below would
        // then end before this scan was answered.
        Current::ResourceCate = "";
        holdAnswers("/api/ar/search");
        showCard(card);
        ASSERT_TRUE(awaitCard());
        // The search is held until the pool is blocked; answered sooner, the load could finish
        // before the test leaves the scanner.
        ASSERT_TRUE(awaitHeldAnswer());
        // The pool reads the bundle and the sound, which would otherwise be done in a frame.
        PoolBlock pool;
        answerNormally();
        ASSERT_TRUE(runUntil([&] { return Current::ResourceCate == cate; }));
        const auto& loader = *Current::targetComponent<InstantiateModelPrefab>();
        ASSERT_TRUE(loader.isBusy());

        // A tap would take several frames, in which the load could end.
        Button& leave = part<Button>("ButtonMy");
        leave.onClick().raise({leave});
        camera->hideCard();
        // The pool is still blocked, so the loader must give up by itself rather than wait for the
        // read to end.
        ASSERT_TRUE(runUntil([&] { return !loader.isBusy(); }));
        // Released only now, so that the late results come in during the next half second and must
        // be ignored.
        pool.release();
        advance(0.5s);
        EXPECT_FALSE(Current::TrackerObject);
        EXPECT_TRUE(isInFront(UIPanelType::MyPagePanel));
        tap("ButtonScanIt");
        advance(0.5s);
        ASSERT_TRUE(isInFront(UIPanelType::ScanitPanel));
    }

    // An abandoned load must not keep the same card from opening later.
    scanCard("landscape");
    EXPECT_TRUE(runUntil([this] { return isInFront(UIPanelType::ScanitImagePanel); }, frameLength));
}

TEST_F(ScanScreenTest, AnImageCardOpensNarratedInTheViewerWhichZoomsAndCloses)
{
    ASSERT_TRUE(openImageCard());
    user.screenshotAllSizes("viewer");
    EXPECT_FALSE(camera->isOpen());
    EXPECT_TRUE(shows("ButtonAudiosPause"));

    // This reference is used again after the viewer has been closed and reopened, so it relies on
    // the widget being kept.
    Widget& image = part("Image");
    user.pinch(100, 200);
    // The fingers go from 100 to 200 apart, which doubles the picture.
    EXPECT_NEAR(image.child("icon").scale().width(), 2, 0.05);
    user.drag(image, {100, 50});
    EXPECT_GT(image.x(), 50);
    advance(0.5s);
    user.tapAt({270, 480});
    user.tapAt({270, 480});
    EXPECT_EQ(image.position(), QPointF());
    EXPECT_EQ(image.child("icon").scale(), QSizeF(1, 1));

    // Taken away before closing, as the scanner could otherwise find the same card again on its
    // return.
    camera->hideCard();
    tap("ButtonCloseSelf");
    EXPECT_FALSE(Current::TrackerObject);
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ScanitPanel)));

    // Must be set before the scan, which requests the picture.
    failAnswers("resources/plum", "gone");
    scanCard("plum");
    ASSERT_TRUE(runUntil([&] { return image.child<Loader>("icon").hasFailed(); }, frameLength));
    user.screenshotAllSizes("viewer-failed");
    camera->hideCard();
    tap("ButtonCloseSelf");
    EXPECT_TRUE(isInFront(UIPanelType::ScanitPanel)) << "the veil must leave a way out";
}

TEST_F(ScanScreenTest, TheViewersPlayAndPauseButtonsShowWhatTheNarrationDoes)
{
    ASSERT_TRUE(openImageCard());
    SoundSource& narration = *viewer().goModelVoiceSourceCN;
    // Both buttons are compared as one pair, so showing the two together, or neither, fails as
    // well.
    const auto buttons = [this] {
        return std::pair(shows("ButtonAudiosPlay"), shows("ButtonAudiosPause"));
    };
    const std::pair play(true, false);
    const std::pair pause(false, true);
    EXPECT_TRUE(narration.isPlaying());
    ASSERT_EQ(buttons(), pause) << "the narration started with the picture";

    tap("ButtonAudiosPause");
    EXPECT_FALSE(narration.isPlaying());
    EXPECT_EQ(buttons(), play);
    tap("ButtonAudiosPlay");
    EXPECT_TRUE(narration.isPlaying());
    EXPECT_EQ(buttons(), pause);

    narration.stop(); // As the narration's end does, nearly half a minute later.
    // The buttons catch up in the next frame; the taps above needed no such step of their own.
    step();
    EXPECT_EQ(buttons(), play) << "the narration has ended by itself";
}

} // namespace
} // namespace orbicard
