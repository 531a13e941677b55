/*
 * A routine that computes progress from frame time, so slow frames make larger steps, not a longer
 * tween.
 */
#include "platform/core/Tween.h"

namespace orbicard {

Routine tween(Seconds duration, Ease ease, std::function<void(float)> apply)
{
    const FrameLoop& loop = FrameLoop::current();
    const Seconds start = loop.time();
    while (!loop.hasReached(start + duration)) {
        const auto t = static_cast<float>((loop.time() - start) / duration);
        // `OutQuad` starts fast and slows down: halfway through, 0.5 becomes 0.75.
        apply(ease == Ease::OutQuad ? t * (2 - t) : t);
        co_await nextFrame();
    }
    apply(1);
}

} // namespace orbicard
