/*
 * Checks the behaviours that a model's own JSON attaches to its nodes. A test edits the sample
 * model, calls show() to parse and instantiate it, and then moves time on by hand while it reads
 * materials, transforms and sounds. Edits must come before show(), which takes the model's bytes
 * once. Numbers in the JSON such as "mainTextureObj": 6 are node indices, or image indices in the
 * case of sprites.
 */
#include "ContentFixture.h"
#include "ar/behaviours/Frames.h"
#include "ar/behaviours/PlayAnimationController.h"
#include "ar/behaviours/SpecialEffectsPlay.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"

namespace orbicard {
namespace {

class BehavioursTest : public ContentFixture {
protected:
    BehavioursTest() { Current::AutoVoice = false; }

    [[nodiscard]] Material& paint() const
    {
        return at(u"Model/Flag").component<MeshView>()->material();
    }
};

TEST_F(BehavioursTest, ASequenceShowsEachPictureAtItsRateAndLoopsOnlyWhenTheCardSaysSo)
{
    // The model's own picture, 64 wide, is image 0, so these two become images 1 and 2. The
    // sprites [1, 2, 0] therefore show widths 2, 4 and 64.
    glb.addImage(quadrants({2, 2}));
    glb.addImage(quadrants({4, 4}));
    setComponents("0",
                  R"({"type": "Frames", "mainTextureObj": 6, "sprites": [1, 2, 0], "Rate": 10})");
    show();
    Frames& frames = *content->component<Frames>();
    const auto widthsShown = [&] {
        std::vector<int> widths;
        frames.Play();
        // Reads the width before each step of 0.1 s, which is one picture at a rate of 10. Five
        // readings go past the three pictures: with looping the fourth is 2 again, without it the
        // last picture stays at 64. Play() starts over from the first picture.
        for (int i = 0; i < 5; ++i, advance(0.1s))
            widths.push_back(paint().mainTexture.image.width());
        return widths;
    };
    EXPECT_THAT(widthsShown(), testing::ElementsAre(2, 4, 64, 2, 4));
    PlatformUtils::IsARVideoLoop = false;
    EXPECT_THAT(widthsShown(), testing::ElementsAre(2, 4, 64, 64, 64));
    EXPECT_FALSE(frames.isPlaying);
}

TEST_F(BehavioursTest, AlphaPulsesFiveSecondsEachWay)
{
    setComponents("6", R"({"type": "ImageAlpha"})");
    show();
    // Alpha starts at 1 and changes by 0.2 a second, so steps of 2.5 s give 0.5, 0, then 0.5 and 1
    // on the way back. The tolerance of 0.03 allows for 0.15 s of frame timing.
    for (const float expected : {0.5F, 0.F, 0.5F, 1.F, 0.5F}) {
        advance(2.5s);
        EXPECT_NEAR(paint().colour.alpha, expected, 0.03);
    }
}

TEST_F(BehavioursTest, PartsThatBelongOnTheCardHideAndFallSilentOffIt)
{
    glb.set("nodes/8/name", R"("FeiJi_CKH")");
    setComponents("7", R"({"type": "MovdlOffCardMode", "is_PlaneMuisc": 4})");
    setComponents("5", R"({"type": "OffTargetCardHiding"})");
    // The component sits on Intro but hides what lies below it, so Intro gets a child whose state
    // can be checked.
    glb.set("nodes/5/children", QString("[%1]").arg(glb.add("nodes", R"({"name": "Tray"})")));
    show();

    using enum TargetTrackerType;
    // Nothing keeps the state that came before it: parts stay shown after AtTarget and stay hidden
    // after OffTarget. That is why it appears twice.
    for (const auto& [type, isShown] : {std::pair(AtTarget, true),
                                        {Nothing, true},
                                        {OffTarget, false},
                                        {Nothing, false},
                                        {AtTarget, true}}) {
        Current::TrackerType = type;
        step();
        EXPECT_EQ(at(u"Intro/Tray").isActive(), isShown);
        EXPECT_EQ(at(u"Model/Base/FeiJi_CKH").isActive(), isShown);
        EXPECT_EQ(sounds(u"Effect"), isShown);
    }
}

TEST_F(BehavioursTest, AMoverJoinsItsPathFacesAlongItAndStartsAgainWhereverTheCardGoes)
{
    glb.add("nodes", R"({"translation": [0, 1.5, 0]})");
    glb.add("nodes", R"({"translation": [2, 1.5, 0]})");
    glb.set("nodes/7/children", "[8, 9, 10]");
    setComponents("8", R"({"type": "MoveByPath", "paths": [9, 10], "speed": 1})");
    show();
    // Moving the card after the start must not matter, as the path is followed in coordinates
    // local to the model.
    card.setLocalPosition({5, 5, 5});
    const SceneObject& mover = at(u"Model/Base/Top");

    // show() has already run one frame, which is taken off here. At speed 1 the mover is then half
    // a unit short of its first point at (0, 1.5, 0).
    advance(0.5s - frameLength);
    EXPECT_THAT(mover.localPosition(), IsNear({0, 1, 0}));
    advance(2s);
    // After 2.5 s in all, 1 s went on reaching the first point and 1.5 s on the way along x.
    EXPECT_THAT(mover.localPosition(), IsNear({1.5F, 1.5F, 0}));
    EXPECT_THAT(mover.localRotation().rotatedVector(zAxis), IsNear(xAxis));
    advance(1s);
    // The end at x = 2 is reached after 3 s. The mover then jumps back to the first point, so at
    // 3.5 s it stands at 0.5; travelling back would have put it at 1.5.
    EXPECT_THAT(mover.localPosition(), IsNear({0.5F, 1.5F, 0}));
}

TEST_F(BehavioursTest, MotionsFollowOneAnotherEachWithTheSoundOfItsName)
{
    // Children 9 and 10 are the next two nodes to be added, so no other node may be added before
    // the loop below.
    glb.set("nodes/5", R"({"name": "AniEffect", "children": [9, 10]})");
    for (const QString name : {"Lean", "Lift"}) {
        const int node = glb.add("nodes", R"({"name": ")" + name + R"("})");
        setComponents(QString::number(node), R"({"type": "SoundSource", "sound": 1})");
    }
    setComponents("0", R"({"type": "PlayAnimationController", "aniModel": 1, "autoCross": true,
                           "motions": ["Lean", "Lift", "  "]})");
    show();
    auto& controller = *content->component<PlayAnimationController>();
    const auto expectMotion = [&](const QString& name) {
        EXPECT_EQ(at(u"Model").component<MotionPlayer>()->currentMotion(), name);
        EXPECT_EQ(sounds(u"AniEffect/Lean"), name == "Lean");
        EXPECT_EQ(sounds(u"AniEffect/Lift"), name == "Lift");
    };

    expectMotion("Lean");
    advance(1.1s);
    expectMotion("Lift");
    // Without an argument Effect() stays with the current motion.
    controller.Effect();
    expectMotion("Lift");
    // Steps on to index 2, the blank entry, which is not played: the controller goes round to
    // "Lean" and sets curMotion back to 0.
    controller.Effect(++controller.curMotion);
    expectMotion("Lean");
    EXPECT_EQ(controller.curMotion, 0);
}

TEST_F(BehavioursTest, ASpecialEffectSwitchesOnAndOffWithBothItsSounds)
{
    setComponents("0", R"({"type": "SpecialEffectsPlay", "is_SpecialEffects": 5,
                           "is_Gun1": 3, "is_Gun2": 4})");
    show();
    // Each call flips the state, and the effect starts switched off.
    for (const bool isOn : {true, false, true}) {
        content->component<SpecialEffectsPlay>()->Effect();
        EXPECT_EQ(at(u"Intro").isActive(), isOn);
        EXPECT_EQ(sounds(u"EN"), isOn);
        EXPECT_EQ(sounds(u"Effect"), isOn);
    }
}

} // namespace
} // namespace orbicard
