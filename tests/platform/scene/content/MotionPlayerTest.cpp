/*
 * Plays the motions of a built bundle and checks where they put its objects, then checks single
 * tracks without a scene. A test starts a motion, advances time and reads local positions. Lean
 * moves top's x by 0.5 in 1 s and stops, while Lift moves base's z by -0.5 a second and loops
 * after 2 s.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/MotionPlayer.h"
#include "support/LoopFixture.h"
#include "support/SpaceMatchers.h"
#include "support/content/GlbBuilder.h"

namespace orbicard {
namespace {

class MotionPlayerTest : public LoopFixture {
protected:
    Scene scene;
    SceneObject& content = Bundle::parse(flagBundle().bytes()).instantiate(nullptr);
    MotionPlayer& player = *content.componentBelow<MotionPlayer>();
    SceneObject& base = *content.find(u"Model/Base");
    SceneObject& top = *base.child(0);
};

TEST_F(MotionPlayerTest, AMotionThatDoesNotLoopHoldsItsEndAndCanBePlayedAgain)
{
    EXPECT_FALSE(player.isPlaying());
    player.play("Lean");
    advance(500ms);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_THAT(top.localPosition(), IsNear({0.25, 0.5, 0}));

    advance(1s);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(top.localPosition(), IsNear({0.5, 0.5, 0}));

    player.play("Lean");
    advance(200ms);
    EXPECT_THAT(top.localPosition(), IsNear({0.1F, 0.5, 0}));
}

TEST_F(MotionPlayerTest, ALoopWrapsAndIsNotRestartedByItsOwnOrAnUnknownName)
{
    player.play("Lift");
    advance(2s);
    player.crossFade("Lift");
    advance(250ms);
    player.crossFade("Fly");
    advance(250ms);

    EXPECT_TRUE(player.isPlaying());
    // 2.5 s less one round of 2 s leaves 0.5 s, and 0.5 * -0.5 = -0.25.
    EXPECT_THAT(base.localPosition(), IsNear({0, 0, -0.25}));
    EXPECT_THAT(logged(), testing::Contains("There is no motion named Fly"));
}

TEST_F(MotionPlayerTest, ACrossFadeBlendsBothMotionsAndPutsBackWhatOnlyTheOldOneMoved)
{
    player.play("Lift");
    advance(1s);
    player.crossFade("Lean", 400ms);
    advance(200ms);
    // Halfway through the fade each motion weighs a half. Lift alone would be at -0.6 after 1.2 s,
    // and Lean leaves base at its rest of 0.
    EXPECT_THAT(base.localPosition(), IsNear({0, 0, -0.6F / 2}));
    EXPECT_THAT(top.localPosition(), IsNear({0.1F / 2, 0.5, 0}));

    // The fade must carry on when an object it moves is gone.
    top.destroy();
    advance(300ms);
    EXPECT_THAT(base.localPosition(), IsNear({}));
}

TEST(MotionTrackTest, Interpolates)
{
    using enum MotionTrack::Interpolation;
    const auto x = [](float value) { return QVector4D(value, 0, 0, 0); };
    MotionTrack track{.interpolation = Step, .times = {1, 3}, .values = {x(10), x(20)}};
    EXPECT_EQ(track.at(0).x(), 10);
    EXPECT_EQ(track.at(2.9F).x(), 10);
    EXPECT_EQ(track.at(9).x(), 20);

    // t³, which a cubic with the right tangents follows exactly.
    track.interpolation = Spline;
    // Three values a key: slope in, value, slope out. The 99s face away from the span and must not
    // count; 3 and 27 are 3t² at t = 1 and t = 3.
    track.values = {x(99), x(1), x(3), x(27), x(27), x(99)};
    EXPECT_FLOAT_EQ(track.at(1.5).x(), 3.375);

    // -q is the same rotation as q, but blending straight towards it would go the long way round
    // and give -60 degrees here.
    track = {.property = MotionTrack::Property::Rotation,
             .times = {0, 1},
             .values = {QQuaternion().toVector4D(), -fromEuler({0, 0, 120}).toVector4D()}};
    EXPECT_THAT(toEuler(QQuaternion(track.at(0.25))), IsWithin(0.01F, QVector3D(0, 0, 30)));
}

} // namespace
} // namespace orbicard
