/*
 * Runs the scanning scene against test cards and checks what becomes of the content when a card is
 * found, lost, found again or replaced by another. Each test starts scanning first and then drives
 * the camera with scanCard() and hideCard(), letting simulated time pass in between. Results are
 * read from the scene, from the process-wide state in Current and PlatformUtils, from the log and
 * from the requests that the service has counted. The later tests turn to recognition itself: what
 * it keeps on disk, how often it asks and how long it waits for an answer.
 */
#include "ArFixture.h"
#include "ar/behaviours/Frames.h"
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "platform/core/Files.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/VideoSource.h"
#include "platform/vision/CloudRecognizer.h"
#include "support/content/GlbBuilder.h"

#include <QDir>

#include <latch>

namespace orbicard {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Where the test camera's cards are.
const auto onTheCard = IsWithin(0.1F, CardPlace().position);

/// From camera frames to content, on the demo's cards.
class ScanningTest : public ArFixture {
protected:
    // Being static, it can be handed to runUntil() as the condition. It follows the component
    // pointers unchecked, so the current model must have both a MeshView and a VideoSource.
    static bool isVideoShowing()
    {
        return model().component<MeshView>()->isEnabled() &&
               model().component<VideoSource>()->player().isPlaying();
    }

    // Only the rotation is applied, so the result tells which way the object faces wherever it
    // stands and whatever its scale.
    static QVector3D worldDirection(const SceneObject& object, QVector3D axis)
    {
        return object.worldRotation().rotatedVector(axis);
    }

    // Follows inScene() unchecked, so scanning must have been started before this is called.
    static const ImageCloudRecognizerController::ResolveInfo& recognition()
    {
        return ImageCloudRecognizerController::inScene()->progress().value();
    }
};

TEST_F(ScanningTest, AModelFliesOffALostCardReturnsAndGivesWayToAnotherCards)
{
    startScanning();
    scanCard("koi");
    // A weak reference does not keep the content alive, which lets the end of the test see that
    // the next card's content has replaced it.
    const Weak<SceneObject> koi = &content();
    EXPECT_THAT(koi->worldPosition(), onTheCard);
    EXPECT_THAT(device->analytics().calls, Contains("event 扫描_成功 锦鲤"));
    EXPECT_EQ(PlatformUtils::ModelName, "");

    hideCard();
    camera->freeze();
    advance(2s);
    // The comparison is exact: after two seconds the flight must have ended on the anchor, not
    // merely come near it.
    EXPECT_EQ(koi->worldPosition(), anchorPosition());
    EXPECT_THAT(worldDirection(*koi, -zAxis), IsNear(yAxis));
    EXPECT_THAT(logged(), Contains("脱卡已到指定位置"));

    // Spoils the scale on purpose, so that the return to the card has something to restore.
    koi->setLocalScale(unitScale * 2);
    scanCard("koi");
    advance(0.5s);
    // The object must be the very one that flew off. Together with the single search request
    // below, this shows that a returning card reuses its content and does not ask the service
    // again.
    ASSERT_EQ(&content(), koi);
    EXPECT_THAT(koi->worldPosition(), onTheCard);
    EXPECT_THAT(koi->localScale(), IsNear(unitScale));
    EXPECT_TRUE(koi->localRotation().isIdentity());
    EXPECT_EQ(requestsFor("/api/ar/search", "POST"), 1);

    scanCard("lantern");
    step(10);
    EXPECT_FALSE(koi);
    EXPECT_EQ(content().parent(), Current::TrackerObjectTarget);
    EXPECT_THAT(content().worldPosition(), onTheCard);
}

TEST_F(ScanningTest, AFlightWhoseContentWasResetLeavesTheCardAloneWhenItReturns)
{
    startScanning();
    scanCard("koi");
    hideCard();
    // Destroys the content while its flight is still under way; the step then lets a frame pass
    // without it before the card comes back.
    DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
    step();
    scanCard("koi");
    step(10);
    EXPECT_THAT(content().worldPosition(), onTheCard);
    // A model lost from its card ends up turned, with its −z axis along y. New content whose z
    // axis still points along z has therefore not been turned by the old flight.
    EXPECT_THAT(worldDirection(content(), zAxis), IsWithin(0.15F, zAxis));
}

TEST_F(ScanningTest, AModelThatMayNotLeaveItsCardHidesAndFallsSilent)
{
    startScanning();
    scanCard("jade");
    step(2);
    hideCard();
    EXPECT_FALSE(model().isActive());
    EXPECT_FALSE(isNarrating());
    EXPECT_FALSE(Current::VideoPlayerAgentFound);

    scanCard("jade");
    EXPECT_TRUE(model().isActive());
    EXPECT_TRUE(isNarrating());
}

TEST_F(ScanningTest, AVideoPlaysOnlyWhileItsCardIsInView)
{
    startScanning();
    scanCard("planets");
    // The video may need a varying number of frames before it plays, hence the wait. When the card
    // returns below, the video must be showing at once, so there the condition is checked without
    // waiting.
    ASSERT_TRUE(runUntil(isVideoShowing));
    EXPECT_TRUE(model().component<VideoSource>()->player().isLooping());
    hideCard();
    EXPECT_FALSE(model().component<MeshView>()->isEnabled());
    EXPECT_FALSE(model().component<VideoSource>()->player().isPlaying());
    scanCard("planets");
    EXPECT_TRUE(isVideoShowing());
}

TEST_F(ScanningTest, ATransparentVideoPlaysOnWithItsSoundOffTheCardFacingTheCamera)
{
    startScanning();
    scanCard("jellyfish");
    ASSERT_TRUE(runUntil(isVideoShowing));
    EXPECT_TRUE(isNarrating());

    hideCard();
    camera->freeze();
    advance(2s);
    EXPECT_TRUE(isVideoShowing());
    EXPECT_THAT(model().worldPosition(), IsNear(anchorPosition(1)));
    EXPECT_THAT(worldDirection(model(), zAxis), IsNear(zAxis));

    scanCard("jellyfish");
    step(2);
    EXPECT_TRUE(model().localRotation().isIdentity());
}

TEST_F(ScanningTest, AFrameSequenceStartsWhenItsCardIsFoundAgainAndHoldsWhenItIsLost)
{
    startScanning();
    scanCard("moon");
    const Frames& frames = *Current::contentComponent<Frames>();
    EXPECT_TRUE(Current::ResourceCateImage);
    EXPECT_FALSE(frames.isPlaying);

    scanCard("moon");
    advance(0.3s);
    hideCard();
    // Copies the number, because frames is a live reference. That it is above 0 proves the
    // sequence was running, without which standing still afterwards would prove nothing.
    const int heldAt = frames.Index;
    EXPECT_GT(heldAt, 0);
    advance(0.3s);
    EXPECT_EQ(frames.Index, heldAt);
}

TEST_F(ScanningTest, AnImageCardAsksForTheViewerAndHoldsItsSoundUnplayed)
{
    startScanning();
    scanCard("landscape");
    step(2);
    // Reads the flag and lowers it in one go, so that finding it raised after the next card shows
    // that the second card raised it anew.
    EXPECT_TRUE(std::exchange(PlatformUtils::IsInfoScanitImagePanel, false));
    EXPECT_TRUE(PlatformUtils::ModelUrl.endsWith("landscape.jpg"));
    // The content is shrunk to nothing rather than removed, so its components remain and
    // VoicePlay() can still start the sound.
    EXPECT_EQ(content().localScale(), QVector3D());
    EXPECT_FALSE(isNarrating());
    Current::contentComponent<TrackerObjectManager>()->VoicePlay();
    EXPECT_TRUE(isNarrating());

    scanCard("plum");
    EXPECT_TRUE(PlatformUtils::IsInfoScanitImagePanel);
    EXPECT_EQ(PlatformUtils::ModelTipsName, "月下寒梅图");
    EXPECT_EQ(PlatformUtils::VRBackground, "砖墙");
    EXPECT_FALSE(Current::TrackerObject);
}

TEST_F(ScanningTest, AfterARestartAKnownCardNeedsNeitherRecognitionNorADownload)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    scanCard(face(card));
    quit();

    // Forgets the first run's requests, so that the count below covers the second run only.
    service->clearRequests();
    // Leads recognition away from the test service, so the card must be known from what the first
    // run stored.
    settings.recognitionUrl = "http://127.0.0.1:1/recognize";
    startScanning();
    scanCard(face(card));
    EXPECT_THAT(content().worldPosition(), onTheCard);
    // HEAD requests are added to the sum, so merely asking about the bundle would fail the test
    // too.
    EXPECT_EQ(requestsFor("flag.glb") + requestsFor("flag.glb", "HEAD"), 0);

    ImageCloudRecognizerController::inScene()->ClearAll();
    step();
    EXPECT_FALSE(Current::TrackerObject);
    // QDir::isEmpty() also holds for a folder that does not exist, so it makes no difference
    // whether clearing removes the folder or just its contents.
    EXPECT_TRUE(QDir(PlatformUtils::GetPath("CloudRecognizer")).isEmpty());
}

TEST_F(ScanningTest, ADamagedTargetFileIsReplacedAndClearingTheCacheDoesNotStopScanning)
{
    const int first = addCard("flag.glb", flagBundle().bytes());
    const int second = addCard("other.glb", flagBundle().bytes());
    const QString file = PlatformUtils::GetPath("CloudRecognizer/card1.etd");
    ASSERT_TRUE(Files::writeAtomically(file, "damaged"));
    startScanning();
    scanCard(face(first));
    EXPECT_THAT(logged(), Contains("target data " + file + " load failed"));
    EXPECT_TRUE(ImageTarget::load(file));

    // Takes the folders away from under the running scene; the second card has not been scanned
    // yet and must get its content without them.
    PlatformUtils::DeleteFolder("AssetBundle");
    PlatformUtils::DeleteFolder("CloudRecognizer");
    scanCard(face(second));
    EXPECT_EQ(content().name(), "card2");
}

TEST_F(ScanningTest, RecognitionAsksOnceASecondOneAtATimeAndNotWhileACardIsTracked)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    const auto passTime = [&](Seconds time) {
        // An eighth of a second is exact in binary, so the sum does not drift: 3.25 s makes
        // exactly 26 turns. Waiting for Running to fall in each turn lets an answer arrive before
        // the clock moves on.
        for (Seconds passed{}; passed < time; passed += 0.125s) {
            jump(0.125s);
            ASSERT_TRUE(runUntil([] { return !recognition().Running; }));
        }
    };

    // A request that waits for the camera is not joined by a second one.
    advance(2s);
    ImageCloudRecognizerController::inScene()->StopResolve();
    ImageCloudRecognizerController::inScene()->StartAutoResolve();
    step(2);
    hideCard();
    ASSERT_TRUE(runUntil([] { return recognition().Index > 0; }));
    passTime(3.25s);
    // One request has been answered when Index rises above 0, and three more fall due in the
    // following 3.25 s, which makes 4. A second request started by StopResolve() and
    // StartAutoResolve() would raise the count.
    EXPECT_EQ(requestsFor("/recognize", "POST"), 4);
    EXPECT_EQ(recognition().CloudStatus, RecognitionStatus::TargetNotFound);

    scanCard(face(card));
    service->clearRequests();
    passTime(2s);
    EXPECT_EQ(requestsFor("/recognize", "POST"), 0);
}

TEST_F(ScanningTest, TheTimeOutWidensAfterThreeSlowFailuresAndNarrowsAfterFiveFastAnswers)
{
    addCard("flag.glb", flagBundle().bytes());
    startScanning();
    hideCard();
    // The handler holds a share of the latch, so the latch lives as long as the handler does. Once
    // counted down, a latch stays open, and later requests pass straight through.
    const auto mayAnswer = std::make_shared<std::latch>(1);
    service->intercept([mayAnswer](const demo::ServedRequest& request, const auto& serve) {
        if (request.path == "/recognize")
            mayAnswer->wait();
        return serve();
    });
    const auto& recognizer = *Scene::current().root().componentBelow<CloudRecognizer>();
    std::vector<std::chrono::milliseconds> timeouts;

    jump(1s);
    for (int i = 0; i < 3; ++i) {
        step(3);
        // Four seconds outlast the time-out of 3 s, so each turn ends in a failure. The third
        // failure widens the time-out, and the values noted are 3, 3 and 20 s.
        jump(4s);
        timeouts.push_back(recognizer.timeout());
    }
    mayAnswer->count_down();
    for (int i = 0; i < 5; ++i) {
        // The three failures have been counted in Index, so the five answers bring it to 4, 5, 6,
        // 7 and 8. The first four leave the time-out at 20 s and the fifth brings it back to 3 s.
        EXPECT_TRUE(runUntil([&] { return recognition().Index == 4 + i; }));
        timeouts.push_back(recognizer.timeout());
        jump(1s);
    }
    EXPECT_THAT(timeouts, ElementsAre(3s, 3s, 20s, 20s, 20s, 20s, 20s, 3s));
}

} // namespace
} // namespace orbicard
