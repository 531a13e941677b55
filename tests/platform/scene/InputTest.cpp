/*
 * Hands made-up Qt touch, mouse and wheel events to the shared input object and steps the loop to
 * see which touches each frame reports. Events go in between steps and the touches are read after
 * one, so the number of steps decides which phase a test sees.
 */
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "support/LoopFixture.h"

#include <QLineF>
#include <QMouseEvent>

namespace orbicard {
namespace {

class InputTest : public LoopFixture {
protected:
    void mouse(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held)
    {
        input.handleEvent(QMouseEvent(type, position, position, button, held, {}));
    }

    // Needs at least two touches in the list.
    [[nodiscard]] double fingerDistance() const
    {
        return QLineF(input.touches().at(0).position, input.touches().at(1).position).length();
    }

    Scene scene;
    Input& input = Input::current();
};

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeenToBeginAndEnd)
{
    const auto touch = [&](QEvent::Type type, QEventPoint::State state) {
        input.handleEvent(QTouchEvent(type, nullptr, {}, {QEventPoint(3, state, {}, {})}));
    };
    // Both events arrive before the first step, yet the beginning and the end are reported in
    // separate frames, and the list is empty only in the third.
    touch(QEvent::TouchBegin, QEventPoint::Pressed);
    touch(QEvent::TouchEnd, QEventPoint::Released);

    step();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.touches().at(0).phase, Touch::Phase::Began);
    step();
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_EQ(input.touches().at(0).phase, Touch::Phase::Ended);
    step();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, ARightButtonDragIsTwoCloseFingersMovingTogether)
{
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    // The press gets a frame of its own, so that the next frame's movement is the whole way from
    // 100, 100 to 130, 90.
    step();
    mouse(QEvent::MouseMove, {130, 90}, Qt::NoButton, Qt::RightButton);
    step();
    EXPECT_LT(fingerDistance(), scene.screenSize().width() / 5);
    EXPECT_EQ(input.touches()[1].movement, QPointF(30, -10));
    EXPECT_FALSE(input.isMouseHeld());

    mouse(QEvent::MouseButtonRelease, {130, 90}, Qt::RightButton, {});
    step(2);
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, TheWheelIsTwoDistantFingersPinching)
{
    // Qt counts 120 for a usual wheel notch, so this is two notches. The fingers last for two
    // frames and are 20 further apart in the second.
    input.handleEvent(QWheelEvent({}, {}, {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false));
    step();
    const double before = fingerDistance();
    EXPECT_GT(before, scene.screenSize().width() / 3);
    step();
    EXPECT_DOUBLE_EQ(fingerDistance() - before, 20);
    step();
    EXPECT_TRUE(input.touches().empty());
}

} // namespace
} // namespace orbicard
