/*
 * Checks how sightings of cards become loaded, found and lost events and poses of scene objects.
 * addCard() makes an object with an anchor whose events are written to a list, and news() hands
 * that list over and empties it, so each check sees only what happened since the one before. Where
 * start() is called without a mode the tracker runs synchronously and a step() shows the effect of
 * a new picture. The threaded test has to poll with runUntil(), and the last one drives a
 * TrackingWorker without a scene.
 */
#include "VisionFixture.h"
#include "platform/core/Files.h"
#include "platform/vision/CardAnchor.h"
#include "platform/vision/TrackingWorker.h"
#include "support/SpaceMatchers.h"

#include <QTemporaryDir>

#include <semaphore>
#include <set>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ImageTrackerTest : public VisionFixture {
protected:
    void start(ImageTracker::Mode mode = ImageTracker::Mode::Synchronous)
    {
        VisionSettings settings = settingsFor({camera});
        settings.trackerMode = mode;
        build(settings);
        source().setEnabled(true);
    }

    template <class Source>
    SceneObject& addCard(const QString& name, Source targetOrPath)
    {
        SceneObject& object = scene.create(name);
        auto& anchor = object.addComponent<CardAnchor>(targetOrPath);
        // Attaching comes before the handlers are added, and yet "loaded" is seen by the tests,
        // because it is raised in a later step.
        anchor.attachTo(part<ImageTracker>());
        anchor.loaded.add([this, name](bool ok) { events << name + (ok ? " loaded" : " failed"); });
        anchor.found.add([this, name] { events << name + " found"; });
        anchor.lost.add([this, name] { events << name + " lost"; });
        return object;
    }

    SceneObject& startWithVaseInView()
    {
        start();
        SceneObject& object = addCard("vase", cardTarget(1, "vase"));
        camera->showCard(cardArt(1));
        step();
        EXPECT_THAT(news(), ElementsAre("vase loaded", "vase found"));
        return object;
    }

    QStringList news() { return std::exchange(events, {}); }

    QStringList events;
};

TEST_F(ImageTrackerTest, AnObjectAppearsOnItsCardOutlastsAFewMissesAndIsLeftAloneOnceLost)
{
    start();
    SceneObject& vase = addCard("vase", cardTarget(1, "vase"));
    camera->hideCard();
    step(2);
    EXPECT_THAT(news(), ElementsAre("vase loaded"));
    EXPECT_FALSE(vase.isActive());
    EXPECT_FALSE(backdrop().isNull());

    camera->showCard(cardArt(1), {{0.3F, 0.1F, 2}});
    step();
    EXPECT_THAT(news(), ElementsAre("vase found"));
    EXPECT_THAT(vase.worldPosition(), IsWithin(0.01F, QVector3D(0.3F, 0.1F, 2)));

    // The second round shows that a sighting starts the count of misses afresh. If misses added
    // up, the card would be lost during the second blink.
    for (int blink = 0; blink < 2; ++blink) {
        camera->showCard(cardArt(1));
        step();
        camera->hideCard();
        step(ImageTracker::missesForgiven);
    }
    EXPECT_THAT(news(), IsEmpty());
    // This is the first miss beyond missesForgiven.
    step();
    EXPECT_THAT(news(), ElementsAre("vase lost"));

    // After the loss the tracker must neither hide the object nor put it back on its last pose.
    vase.setLocalPosition({0, 0, 9});
    step(2);
    EXPECT_TRUE(vase.isActive());
    EXPECT_THAT(vase.worldPosition(), IsNear({0, 0, 9}));
}

TEST_F(ImageTrackerTest, ContentLandsOnTheCardsPixelsInTheCroppedPicture)
{
    const CardPlace place{{0.1F, -0.1F, 2.5F}, QQuaternion::fromEulerAngles(30, 20, 40)};
    SceneObject& vase = startWithVaseInView();
    scene.setScreenSize({540, 1080});
    camera->showCard(cardArt(1), place);
    step();

    // The 640 × 360 picture is shown three times as large, its middle on the screen's.
    const QPointF inPicture = Studio().corners(cardArt(1), place)[1] - QPointF(319.5, 179.5);
    // The point is the card's corner in card widths: half the width, and half the height of 4/3.
    // The screen is 1080 high and the picture 360, hence the scale of 3, and 1920 - 540 columns
    // are cropped away.
    const auto drawn =
        scene.mainCamera().toScreen(vase.worldMatrix().map(QVector3D(0.5F, 2 / 3.0F, 0)));
    ASSERT_TRUE(drawn);
    // 1.5 screen pixels are half a pixel of the camera picture.
    EXPECT_LT(QLineF(*drawn, QPointF(270, 540) + 3 * inPicture).length(), 1.5);
}

TEST_F(ImageTrackerTest, OneCardIsLostBeforeTheNextIsFound)
{
    startWithVaseInView();
    addCard("crane", cardTarget(2, "crane"));
    camera->showCard(cardArt(2));
    step();
    // Seeing another card ends the first one at once, without the misses that an empty view is
    // forgiven.
    EXPECT_THAT(news(), ElementsAre("crane loaded", "vase lost", "crane found"));
}

TEST_F(ImageTrackerTest, SwitchingAnythingOffLosesTheCardAndThePicture)
{
    startWithVaseInView();
    for (Component* component : std::array<Component*, 2>{&source(), &part<ImageTracker>()}) {
        component->setEnabled(false);
        step();
        // One step is enough here too. When the component is back the card is found without a
        // second "loaded", so the target was kept.
        EXPECT_THAT(news(), ElementsAre("vase lost"));
        EXPECT_TRUE(backdrop().isNull());
        component->setEnabled(true);
        step();
        EXPECT_THAT(news(), ElementsAre("vase found"));
    }
}

TEST_F(ImageTrackerTest, ADestroyedAnchorsCardIsNoLongerTracked)
{
    // The camera still shows the card, so it would be found again in the next steps if the target
    // had stayed with the tracker.
    startWithVaseInView().destroy();
    step(2);
    EXPECT_EQ(part<ImageTracker>().trackedAnchor(), nullptr);

    addCard("again", cardTarget(1, "vase"));
    step();
    // No "vase lost" comes first, so a destroyed anchor reports nothing, and its uid can be used
    // again.
    EXPECT_THAT(news(), ElementsAre("again loaded", "again found"));
}

TEST_F(ImageTrackerTest, OnItsThreadItLoadsFilesAndShowsEachPoseWithItsOwnFrame)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(cardTarget(1, "vase").save(folder.filePath("vase.etd")));
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("torn.etd"), "ORBT"));
    start(ImageTracker::Mode::Threaded);
    SceneObject& vase = addCard("vase", folder.filePath("vase.etd"));
    addCard("torn", folder.filePath("torn.etd"));
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    // The order in which the two files are done is not fixed.
    EXPECT_THAT(news(), testing::UnorderedElementsAre("vase loaded", "torn failed"));

    std::vector<QImage> frames;
    std::map<qint64, float> xOfFrame;
    // Eight frames, from 0 to 0.28. A pose shown with a neighbouring frame would be off by 0.04,
    // eight times the tolerance below.
    for (float x = 0; x < 0.3F; x += 0.04F) {
        frames.push_back(Studio().photograph(cardArt(1), {{x, 0, 2}}));
        // Copies of a QImage share its cache key until one is changed, so the key tells which
        // frame the backdrop is. The vector keeps the frames alive, so that no key is lost.
        xOfFrame[frames.back().cacheKey()] = x;
    }
    std::size_t sent = 0;
    std::set<qint64> seen;
    EXPECT_TRUE(runUntil([&] {
        // Each frame is checked when it is first seen. at() throws if the backdrop is not one of
        // the frames sent.
        if (!backdrop().isNull() && seen.insert(backdrop().cacheKey()).second) {
            EXPECT_NEAR(vase.worldPosition().x(), xOfFrame.at(backdrop().cacheKey()), 0.005);
        }
        // A new frame with each poll keeps the worker behind the camera, which is when pose and
        // picture could drift apart.
        camera->show(frames[sent++ % frames.size()]);
        return seen.size() >= 5;
    }));
}

TEST_F(ImageTrackerTest, ABusyWorkerDropsAllButTheNewestFrame)
{
    // hasBegun tells that the worker has taken the first frame, and mayGoOn keeps it busy with
    // that frame. These and decoded are declared before the worker, so they outlive it.
    std::binary_semaphore hasBegun(0), mayGoOn(0);
    std::vector<int> decoded;
    TrackingWorker worker(true);
    for (int width = 1; width <= 4; ++width) {
        worker.submit(CameraFrame([&, width] {
            decoded.push_back(width);
            if (width == 1) {
                hasBegun.release();
                mayGoOn.acquire();
            }
            return cardArt(1).scaled(width, 1);
        }));
        // Without this wait the second frame could replace the first before the worker had started
        // on it.
        if (width == 1)
            hasBegun.acquire();
    }
    mayGoOn.release();
    ASSERT_TRUE(runUntil([&] {
        const auto result = worker.takeResult();
        return result && result->picture.width() == 4;
    }));
    // Frames 2 and 3 were replaced while they waited and were not even decoded.
    EXPECT_THAT(decoded, ElementsAre(1, 4));
}

} // namespace
} // namespace orbicard
