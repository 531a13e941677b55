#pragma once

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "support/Printers.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <functional>

namespace orbicard {

/// A frame loop on a manual clock, with an empty log and fresh process-wide state.
/// Set ORBICARD_TEST_LOG=1 to see the log while a test runs.
class LoopFixture : public testing::Test {
protected:
    static constexpr Seconds frameLength{1.0 / 60};

    LoopFixture();
    ~LoopFixture() override;

    /// Runs `count` frames of a sixtieth of a second, handling Qt's events before each.
    void step(int count = 1);

    /// Lets `time` pass frame by frame.
    void advance(Seconds time);

    /// Lets `time` pass in a single frame.
    void jump(Seconds time);

    /// Runs frames until `condition` holds, for work that other threads or processes do; false
    /// when that takes absurdly long. How many frames that is depends on the machine, so the clock
    /// stands still unless `timePerFrame` says otherwise.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Seconds timePerFrame = 0s);

    /// The texts in the platform's log, oldest first.
    [[nodiscard]] static QStringList logged();

    ManualClock clock;
    FrameLoop loop;
};

} // namespace orbicard
