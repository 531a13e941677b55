#include "platform/media/MediaBackend.h"

#include <gmock/gmock.h>

namespace orbicard {
namespace {

using namespace std::chrono_literals;

// The backend's false ends cannot be called up at will, so the guard is shown on its own. Each
// call comes long before half of a ten-minute file can have played.
TEST(FalseEndGuardTest, TakesAnEarlyEndForFalseOnlyAFewTimesForEachStart)
{
    FalseEndGuard guard;
    EXPECT_FALSE(guard.isFalseEnd(10min)) << "nothing has started";

    guard.start();
    EXPECT_FALSE(guard.isFalseEnd(0ms)) << "the backend does not know the length";
    int falseEnds = 0;
    while (falseEnds < 100 && guard.isFalseEnd(10min))
        ++falseEnds;
    EXPECT_GE(falseEnds, 3);
    EXPECT_LT(falseEnds, 100) << "a file that keeps ending early is believed in the end";

    guard.start();
    EXPECT_TRUE(guard.isFalseEnd(10min)) << "a new start counts afresh";
}

} // namespace
} // namespace orbicard
