/*
 * Shows a piece of content with a viewer on it and checks how it answers to time, fingers, taps
 * and its card's state. Touches are simulated with the mouse and go through Input, one event to a
 * frame, so the viewer sees them as it would in use. Viewer settings are written into the model's
 * node before it is shown, whereas the modes in Current and PlatformUtils may change at any moment
 * of a test. Expected poses are local to the content, which starts at the origin, unturned and at
 * scale 1.
 */
#include "ContentFixture.h"
#include "ar/viewer/FollowCameraController.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"

#include <QMouseEvent>

namespace orbicard {
namespace {

class ViewerTest : public ContentFixture {
protected:
    ViewerTest()
    {
        SceneObject& root = scene.create("3D");
        root.addComponent<FollowCameraController>(
            std::vector<Weak<SceneObject>>{&root.addChild("Anchor")});
        advance(1s);
    }

    // The fields are pasted in after a comma, so they must be valid JSON and not empty. They have
    // to be set before show(), which builds the content from them.
    void showWith(const QString& viewerFields)
    {
        setComponents("0", R"({"type": "TrackerObjectManager", )" + viewerFields + '}');
        show();
    }
    // Without the viewer's own turning, whatever rotation a test measures comes from the fingers.
    void showStill() { showWith(R"("AutoRotate": false)"); }
    [[nodiscard]] TrackerObjectManager& viewer() const
    {
        return *content->component<TrackerObjectManager>();
    }

    /// The right button is two fingers close together.
    void drag(Qt::MouseButton button, const QList<QPointF>& movements)
    {
        QPointF position(200, 400);
        const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            Input::current().handleEvent(QMouseEvent(type, position, position, button, held, {}));
            // Gives each event a frame of its own, so that successive movements are not merged
            // into one. Without movements, a drag is a tap: a press and a release on the same
            // spot.
            step();
        };
        send(QEvent::MouseButtonPress, button);
        for (const QPointF movement : movements) {
            position += movement;
            send(QEvent::MouseMove, button);
        }
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

    void tapTwice(Seconds apart)
    {
        drag(Qt::LeftButton, {});
        advance(apart);
        drag(Qt::LeftButton, {});
        // Keeps the second tap from forming a pair with whatever touch comes next, and leaves time
        // for a reset to finish.
        advance(1s);
    }

    /// The wheel is two fingers far apart.
    void pinch(int notches)
    {
        // Qt counts 120 to a notch of the wheel. pinch(-40) thus sends −4800 in a single event and
        // then runs 160 frames for the scaling to take effect.
        Input::current().handleEvent(QWheelEvent({}, {}, {}, {0, notches * 120}, Qt::NoButton, {},
                                                 Qt::NoScrollPhase, false));
        step(4 * std::abs(notches));
    }

    [[nodiscard]] float scale() const { return content->localScale().x(); }
};

TEST_F(ViewerTest, ContentTurnsByItselfAndUnderAFingerWhoseSpeedChanges)
{
    show();
    advance(1s - frameLength);
    // 349° is a turn of −11° about z within the second, since the angle is given as a positive
    // one.
    EXPECT_THAT(content->localEulerAngles(), IsWithin(0.01F, QVector3D(0, 0, 349)));

    viewer().AutoRotate = false;
    content->setLocalRotation({});
    drag(Qt::LeftButton, {{5, 0}, {6, 1}, {6, 1}, {0, 9}, {7, 0}});
    // The movements also add up to 11 downwards, yet there is no tilt: on its card, the content
    // only turns about z.
    EXPECT_THAT(content->localEulerAngles(), IsNear({0, 0, 4.5F}));

    content->setLocalRotation({});
    Current::ResourceCateImage = true;
    advance(1s);
    drag(Qt::LeftButton, {{5, 0}});
    EXPECT_TRUE(content->localRotation().isIdentity());
}

TEST_F(ViewerTest, OffItsCardStillContentTiltsAndFollowsTwoFingers)
{
    showStill();
    drag(Qt::RightButton, {{54, -96}});
    // On its card, the content does not follow two fingers; the same drag moves it once the card
    // is lost.
    EXPECT_EQ(content->localPosition(), QVector3D());

    Current::TrackerType = TargetTrackerType::OffTarget;
    drag(Qt::LeftButton, {{0, -8}, {0, -8}});
    EXPECT_THAT(content->localEulerAngles(), IsNear({3, 0, 0}));

    // A tenth of the screen is a tenth of what the camera sees at that distance.
    drag(Qt::RightButton, {{54, -96}});
    // Screen coordinates grow downwards, so the movement of −96 takes the content up, along
    // positive y.
    EXPECT_THAT(content->localPosition(), IsWithin(0.005F, QVector3D(0.231F, 0.231F, 0)));
    EXPECT_EQ(scale(), 1);
}

TEST_F(ViewerTest, PinchingScalesWithinLimitsWhereTheCardOrThePreviewAllowsIt)
{
    showStill();
    pinch(40);
    EXPECT_THAT(scale(), testing::AllOf(testing::Gt(2), testing::Le(3)));
    pinch(-40);
    EXPECT_THAT(scale(), testing::AllOf(testing::Ge(0.3F), testing::Lt(1)));

    // Puts the scale back to 1 first, because both checks below measure from there.
    content->setLocalScale(unitScale);
    Current::OpenOffCardMode = false;
    pinch(1);
    EXPECT_EQ(scale(), 1);

    // In the preview pinching works even though OpenOffCardMode is still off.
    PlatformUtils::IsShwoModelPanel = true;
    Current::TrackerType = TargetTrackerType::OffTarget;
    pinch(1);
    EXPECT_GT(scale(), 1);
}

TEST_F(ViewerTest, OnlyADoubleTapOnTheContentResetsIt)
{
    // Taps before there is any content, which must leave nothing behind that resets the content
    // shown afterwards.
    tapTwice(0.1s);
    show();
    content->setLocalScale(unitScale * 2);
    content->setLocalPosition({1, 1, 1});
    // Taps 0.2 s apart are two single taps and change nothing; the same taps 0.1 s apart reset the
    // content and also stop its turning.
    tapTwice(0.2s);
    EXPECT_TRUE(viewer().AutoRotate);
    EXPECT_EQ(scale(), 2);

    tapTwice(0.1s);
    EXPECT_FALSE(viewer().AutoRotate);
    EXPECT_THAT(content->localScale(), IsNear(unitScale));
    EXPECT_EQ(content->localPosition(), QVector3D());
    EXPECT_TRUE(content->localRotation().isIdentity());

    // The reset has ended, and so no longer holds the content.
    viewer().AutoRotate = true;
    step();
    EXPECT_TRUE(viewer().AutoRotate);
}

TEST_F(ViewerTest, InThePreviewADoubleTapReturnsToTheRotationRecordedOffTheCard)
{
    PlatformUtils::IsShwoModelPanel = true;
    Current::TrackerType = TargetTrackerType::OffTarget;
    showStill();
    content->setLocalEulerAngles({74, 0, 0});
    // Time enough for the viewer to record the first rotation. The second one is held just as long
    // but is not recorded, so the double tap goes back to 74° about x.
    advance(0.6s);
    content->setLocalEulerAngles({10, 20, 30});
    advance(0.6s);

    tapTwice(0.1s);
    EXPECT_THAT(content->localEulerAngles(), IsNear({74, 0, 0}));
    // In the preview the reset puts the content 2 along z, not at the origin as it does on the
    // card.
    EXPECT_EQ(content->localPosition(), QVector3D(0, 0, 2));
}

TEST_F(ViewerTest, NarrationPlaysAndPausesInTheChosenLanguageOnly)
{
    Current::Language = "en";
    show();
    EXPECT_TRUE(sounds(u"EN"));
    EXPECT_FALSE(sounds(u"CN"));

    Current::Language = "cn";
    viewer().VoicePlay();
    // Playing and pausing both act on the language chosen at that moment. The Chinese narration is
    // started and paused again, while the English one, no longer the chosen language, plays on.
    viewer().VoicePause();
    EXPECT_TRUE(sounds(u"EN"));
    EXPECT_FALSE(sounds(u"CN"));
}

TEST_F(ViewerTest, TheIntroRaisesTheModelAndThenGivesWayToTheNarration)
{
    // Whether the content may leave its card is no matter to the intro.
    Current::OpenOffCardMode = false;
    glb.set("nodes/5/extras", "{}");
    showWith(R"("AutoMove": true, "voicePlayEffectAudioSecond": 1.5)");
    advance(0.5s - frameLength);
    // About half a second into the intro, the model has risen by a quarter along z.
    EXPECT_THAT(at(u"Model").localPosition(), IsNear({0, 0, 0.25F}));
    EXPECT_TRUE(sounds(u"Effect"));
    EXPECT_FALSE(sounds(u"CN"));

    at(u"Effect").component<SoundSource>()->stop(); // As a sound shorter than the intro does.
    // Together with the half second before, this makes 1.6 s, just past the 1.5 s set above. The
    // effect was stopped long before that, so the intro's end cannot depend on its still sounding.
    advance(1.1s);
    EXPECT_FALSE(at(u"Intro").isActive());
    EXPECT_EQ(at(u"Model").localPosition(), QVector3D());
    EXPECT_TRUE(sounds(u"CN"));
}

TEST_F(ViewerTest, LeavingTheCardCutsTheIntrosMoveShort)
{
    glb.set("nodes/5/extras", "{}");
    showWith(R"("AutoMove": true, "AutoMoveTwo": true, "autoMoveZ": 2)");
    // This variant of the move begins at the far end, near the 2 given as autoMoveZ, so there is a
    // clear distance to cut short.
    EXPECT_GT(at(u"Model").localPosition().z(), 1.9F);
    Current::TrackerType = TargetTrackerType::OffTarget;
    // A single frame must do: the model is back at its place at once instead of finishing the
    // move.
    step();
    EXPECT_EQ(at(u"Model").localPosition(), QVector3D());
    EXPECT_FALSE(at(u"Intro").isActive());
}

} // namespace
} // namespace orbicard
