/*
 * Drives the frame loop by hand through the fixture's `step`, `advance` and `jump`, so that
 * timers, events, posted work, futures, routines and tweens can be checked at chosen times. The
 * callbacks mostly record into locals captured by reference, and the expectations read those
 * between two moves of the clock. Work from other threads is posted by a thread that is joined
 * before the check, which leaves delivery on the main thread as the only open question.
 */
#include "platform/core/Mailbox.h"
#include "platform/core/Outcome.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Timers.h"
#include "platform/core/Tween.h"
#include "support/LoopFixture.h"

#include <QCoreApplication>
#include <QPromise>

#include <atomic>
#include <thread>

namespace orbicard {
namespace {

using testing::ElementsAre;
using Phase = FrameLoop::Phase;

// Counts into an integer of the caller, so the total can still be read after the counter is
// destroyed. The two methods add different amounts, which lets one number tell which of them ran.
struct Counter : Tracked {
    explicit Counter(int& total) : total(total) {}
    void addOne() { total += 1; }
    void addHundred() { total += 100; }
    int& total;
};

using FrameLoopTest = LoopFixture;

TEST_F(FrameLoopTest, FixedStepsFollowTimeButDoNotCatchUpWithAStall)
{
    int steps = 0;
    loop.on(Phase::FixedStep).add([&] { ++steps; });
    advance(1s);
    // Fifty steps in one second make a fixed step 0.02 s long.
    EXPECT_EQ(steps, 50);

    jump(590s);
    // At 50 steps a second, 590 s would be 29,500 steps. Fewer than 20 may be added to the first
    // 50, yet the clock moves on by the whole stall.
    EXPECT_LT(steps, 70);
    EXPECT_NEAR(loop.time().count(), 591, 1e-3);
}

TEST_F(FrameLoopTest, ATimerIsKnownByItsOwnerAndMethod)
{
    int total = 0;
    Counter first(total);
    Counter second(total);
    Timers::after(1s, {&first, &Counter::addOne});
    Timers::after(1s, {&second, &Counter::addOne});
    Timers::after(1s, {&first, &Counter::addHundred});
    advance(0.5s);
    // The same owner and method name the same timer, so this replaces the pending one and moves
    // its end from 1 s to 1.5 s.
    Timers::after(1s, {&first, &Counter::addOne});
    Timers::remove({&first, &Counter::addHundred});

    advance(0.5s);
    EXPECT_EQ(total, 1) << "only the second counter's is due";
    advance(5s);
    EXPECT_EQ(total, 2) << "the restarted one fires once";
}

TEST_F(FrameLoopTest, ARepeatingTimerKeepsItsBeatAndEndsWithItsOwner)
{
    int total = 0;
    auto counter = std::make_unique<Counter>(total);
    Timers::every(0.04s, {counter.get(), &Counter::addOne});
    advance(2s);
    // 2 s / 0.04 s = 50 calls. A timer that counted anew from each late frame would fall behind
    // this.
    EXPECT_EQ(total, 50);

    // No `Timers::remove` is called: the end of the owner alone must stop the timer.
    counter.reset();
    advance(1s);
    EXPECT_EQ(total, 50);
}

TEST_F(FrameLoopTest, AListenerAttachesOnceAndMayDestroyTheEvent)
{
    int total = 0;
    Counter counter(total);
    auto event = std::make_unique<Event<int>>();
    event->add({&counter, &Counter::addOne});
    event->add({&counter, &Counter::addOne});
    // Destroys the event while `raise` is still going through its listeners. The total of 1 shows
    // that the repeated `addOne` was not attached twice and that `addHundred`, next in line, was
    // not called.
    event->add([&](int) { event.reset(); });
    event->add({&counter, &Counter::addHundred});

    event->raise(7);
    EXPECT_EQ(total, 1);
}

TEST_F(FrameLoopTest, WorkPostedByAThreadRunsOnTheMainThreadAfterItsDelay)
{
    std::vector<std::thread::id> ranOn;
    const auto note = [&] { ranOn.push_back(std::this_thread::get_id()); };
    std::thread([&] {
        postToMain(note);
        postToMain(note, 2s);
    }).join();
    EXPECT_TRUE(ranOn.empty());

    advance(1.9s);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
    // 1.9 s + 0.2 s passes the 2 s delay of the second post.
    advance(0.2s);
    EXPECT_EQ(ranOn.size(), 2U);
}

TEST_F(FrameLoopTest, WorkFromAnotherThreadWakesTheMainThreadOnceUntilItIsDelivered)
{
    std::atomic<int> wakes = 0;
    Mailbox::current().wakeWith([&] { ++wakes; });
    std::thread([] {
        postToMain([] {});
        postToMain([] {});
        // Timed work waits for its time in any case.
        postToMain([] {}, 1s);
    }).join();
    // The first post wakes the main thread, the second finds that wake-up still outstanding, and
    // the timed one causes none.
    EXPECT_EQ(wakes, 1);

    advance(20ms);
    // The main thread's own work waits for the next frame.
    postToMain([] {});
    EXPECT_EQ(wakes, 1);
    // Delivers what is waiting, so that the next post from a thread has to wake again.
    advance(20ms);
    std::thread([] { postToMain([] {}); }).join();
    EXPECT_EQ(wakes, 2);
    // The callback refers to the local `wakes`, so it must be taken off before the test returns.
    Mailbox::current().wakeWith({});
}

TEST_F(FrameLoopTest, ARunningLoopDeliversWorkFromAnotherThreadBeforeItsNextTick)
{
    loop.start();
    const std::uint64_t frame = loop.frame();
    bool ran = false;
    std::thread([&] { postToMain([&] { ran = true; }); }).join();
    // Only the wake-up is a posted event; the ticks are timer events.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ran);
    // An unchanged frame number shows that the work did not run as part of a tick.
    EXPECT_EQ(loop.frame(), frame);
}

TEST_F(FrameLoopTest, AFutureEndsAsItsValueOrItsInnermostFailure)
{
    QStringList ends;
    const auto note = [&](const Outcome<int>& outcome) {
        ends << (outcome.failed() ? outcome.errorText() : QString::number(outcome.value()));
    };
    QPromise<int> good;
    QPromise<int> bad;
    auto abandoned = std::make_unique<QPromise<int>>();
    for (QPromise<int>* promise : {&good, &bad, abandoned.get()}) {
        promise->start();
        whenDone(promise->future(), note);
    }
    step();
    EXPECT_TRUE(ends.isEmpty());

    good.addResult(7);
    good.finish();
    try {
        try {
            // The inner text is the one expected below; "outer" only wraps it and must not appear.
            throw std::runtime_error("令牌");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        bad.setException(std::current_exception());
    }
    bad.finish();
    // Destroying a started but unfinished promise cancels its future, which gives the third
    // ending.
    abandoned.reset();
    step();
    EXPECT_THAT(ends, ElementsAre("7", "令牌", "The operation was canceled."));
}

// Fails only after a suspension, so the exception has to travel through the `co_await` in `story`
// to reach the runner.
Routine failLater()
{
    co_await delay(1s);
    throw std::runtime_error("gave up");
}

Routine story(QStringList* told)
{
    *told << "start";
    co_await endOfFrame();
    *told << "end of frame";
    co_await nextFrame();
    *told << "next frame";
    co_await failLater();
    *told << "never";
}

TEST_F(FrameLoopTest, ARoutineResumesInItsPhasesAndAFailureEndsItWithALogLine)
{
    QStringList told;
    RoutineRunner runner;
    // Starting from within a tick puts "start" ahead of that frame's draw. The routine then
    // resumes after this draw, and again in the second frame before its draw.
    Timers::nextTick([&] { runner.start(story(&told)); });
    loop.on(Phase::Draw).add([&] { told << "draw"; });
    step(2);
    EXPECT_THAT(told, ElementsAre("start", "draw", "end of frame", "next frame", "draw"));

    advance(1s);
    EXPECT_FALSE(told.contains("never"));
    EXPECT_TRUE(runner.isIdle());
    EXPECT_THAT(logged(), ElementsAre("A routine failed: gave up"));
}

TEST_F(FrameLoopTest, ATweenEasesToExactlyOneAndMayDestroyItsRunner)
{
    auto runner = std::make_unique<RoutineRunner>();
    float finishing = -1;
    float cutShort = -1;
    // Ease-out at half time gives 1 - (1 - 0.5)² = 0.75. The comparison with 1 relies on the last
    // call passing exactly 1, and the callback then destroys the runner that is running it.
    runner->start(tween(0.5s, Ease::OutQuad, [&](float t) {
        finishing = t;
        if (t == 1)
            runner.reset();
    }));
    runner->start(tween(2s, Ease::Linear, [&](float t) { cutShort = t; }));

    advance(0.25s);
    EXPECT_NEAR(finishing, 0.75, 1e-4);
    advance(2s);
    EXPECT_EQ(finishing, 1);
    // The runner was destroyed at 0.5 s, which stops this tween at 0.5 / 2 = 0.25.
    EXPECT_NEAR(cutShort, 0.25, 0.02);
}

} // namespace
} // namespace orbicard
