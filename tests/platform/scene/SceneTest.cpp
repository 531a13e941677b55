/*
 * Checks when a component's callbacks run, how long destroyed objects last, what a load keeps, and
 * the arithmetic of transforms, Euler angles and the camera's projection. A component that logs
 * its callbacks into the fixture's list makes their order comparable. Destroying and loading take
 * effect in a step, so the tests step before they look at the outcome.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "support/LoopFixture.h"
#include "support/SpaceMatchers.h"

namespace orbicard {
namespace {

using testing::ElementsAre;

class Diarist : public Component {
public:
    explicit Diarist(QStringList& diary) : m_diary(diary) {}

private:
    void onCreated() override { m_diary << "created"; }
    void onResumed() override { m_diary << "resumed"; }
    void onFirstFrame() override { m_diary << "first"; }
    void onFrame() override { m_diary << "frame"; }
    void onSuspended() override { m_diary << "suspended"; }
    void onDestroyed() override { m_diary << "destroyed"; }

    QStringList& m_diary;
};

class SceneTest : public LoopFixture {
protected:
    // Members are destroyed in reverse order, so the list outlives the scene and any component in
    // it that still writes.
    QStringList diary;
    Scene scene;
};

TEST_F(SceneTest, AComponentRunsOnlyWhileEverythingAboveItIsActive)
{
    SceneObject& card = scene.create("card", false);
    card.addChild("content").addComponent<Diarist>(diary);
    step();
    EXPECT_TRUE(diary.isEmpty());

    card.setActive(true);
    step(2);
    card.setActive(false);
    step();
    card.setActive(true);
    step();
    // The first activation brings "created" and "first"; the second brings only "resumed" and
    // "frame", since both of the former happen once in a component's life.
    EXPECT_THAT(diary, ElementsAre("created", "resumed", "first", "frame", "frame", "suspended",
                                   "resumed", "frame"));
}

TEST_F(SceneTest, ADestroyedObjectLastsUntilTheEndOfTheFrameAndThenReadsAsNone)
{
    SceneObject& card = scene.create("card");
    const Weak<SceneObject> content = &card.addChild("content");
    const Weak<Diarist> component = &content->addComponent<Diarist>(diary);
    card.destroy();
    // The child already goes with its parent. Asking twice must not repeat the callbacks, so
    // "suspended" and "destroyed" appear once below.
    content->destroy();
    EXPECT_EQ(scene.find(u"card/content"), content.get());

    step();
    EXPECT_FALSE(content);
    EXPECT_FALSE(component);
    EXPECT_EQ(scene.find(u"card"), nullptr);
    // Skips "created", "resumed" and "first". The component still gets its frame in the step that
    // removes it.
    EXPECT_THAT(diary.mid(3), ElementsAre("frame", "suspended", "destroyed"));
}

TEST_F(SceneTest, LoadingReplacesAllButTheKeptObjects)
{
    scene.create("passing");
    scene.keepAcrossLoads(scene.create("kept"));
    scene.define("Next", [](Scene& next) { next.create("new"); });
    scene.load("Unknown");
    step();
    EXPECT_TRUE(scene.find(u"passing"));

    scene.load("Next");
    step();
    EXPECT_FALSE(scene.find(u"passing"));
    EXPECT_TRUE(scene.find(u"kept"));
    EXPECT_TRUE(scene.find(u"new"));
}

TEST_F(SceneTest, AQuarterTurnAboutXStandsAModelUpright)
{
    SceneObject& anchor = scene.create("anchor");
    anchor.setLocalPosition({0, 0, 2});
    anchor.setLocalEulerAngles({90, 0, 0});
    SceneObject& top = anchor.addChild("top of the model");
    top.setLocalPosition({0, 0, -1});
    // The turn takes 0, 0, -1 to 0, 1, 0, and the anchor's position adds 2 to z.
    EXPECT_THAT(top.worldPosition(), IsNear({0, 1, 2}));

    top.setWorldPosition({1, 0, 2});
    EXPECT_THAT(top.localPosition(), IsNear({1, 0, 0}));
    top.turnAboutWorldAxis(yAxis, 90);
    EXPECT_THAT(top.worldRotation().rotatedVector(xAxis), IsNear({0, 0, -1}));
}

TEST(MathTest, EulerAnglesSurviveARoundTripAlsoWhenUpright)
{
    // Angles come back between 0 and 360, so -10 reads as 350. With x at 90 or -90 the y and z
    // turns share an axis and only their sum or difference is left; it is returned in y, with z at
    // 0.
    const std::pair<QVector3D, QVector3D> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                     {{-10, -170, 0}, {350, 190, 0}},
                                                     {{90, 40, 0}, {90, 40, 0}},
                                                     {{90, 0, -33}, {90, 33, 0}},
                                                     {{-90, 0, 33}, {270, 33, 0}}};
    for (const auto& [given, expected] : cases)
        EXPECT_THAT(toEuler(fromEuler(given)), IsNear(expected));
}

TEST_F(SceneTest, TheProjectionFollowsTheCropOfTheCameraPicture)
{
    ViewCamera& camera = scene.mainCamera();
    scene.setScreenSize({400, 400});
    camera.setBackdrop(QImage(200, 100, QImage::Format_RGB32), 90);
    EXPECT_NEAR(camera.fieldOfView(), 90, 1e-3) << "only the sides are cut";

    camera.setBackdrop(QImage(100, 200, QImage::Format_RGB32), 90);
    // A field of 90 degrees reaches 1 up at a distance of 1. With half the height cut it reaches
    // 0.5, so this point lands in the top right corner.
    EXPECT_EQ(camera.toScreen({0.5, 0.5, 1})->toPoint(), QPoint(400, 0))
        << "half the height is cut";
    EXPECT_THAT(camera.rayThrough({400, 0}).direction, IsNear(QVector3D(1, 1, 2).normalized()));
    EXPECT_FALSE(camera.toScreen({0, 0, -1}));
}

} // namespace
} // namespace orbicard
