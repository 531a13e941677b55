#pragma once

#include <cstdint>

/// What the blocks that the process has allocated hold, by `malloc_usable_size`, counted for every
/// library alike: the program's own allocation functions take the place of the C library's, and
/// hand each call on to it.
namespace orbicard::CountingAllocator {

/// False where the program is built without the count, as under the sanitizers, which take the
/// allocation functions for themselves.
[[nodiscard]] bool isCounting();

/// The bytes of the blocks allocated and not yet freed, on every thread.
[[nodiscard]] std::int64_t liveBytes();
/// The most that `liveBytes` has been since `resetMostLive`.
[[nodiscard]] std::int64_t mostLiveBytes();
void resetMostLive();

} // namespace orbicard::CountingAllocator
