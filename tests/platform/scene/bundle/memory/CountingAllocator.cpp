/*
 * Puts allocation functions in front of the C library's that pass each request on to a __libc_
 * function and keep two totals shared by every thread. A block's usable size is added to `live`
 * once it is allocated, and subtracted before it is freed or resized. `mostLive` follows the peak
 * of that total until `resetMostLive` brings it down to the current one. Without
 * COUNTS_ALLOCATIONS no function is replaced, and both totals stay 0.
 */
#include "CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace orbicard::CountingAllocator {
namespace {

// Constant-initialised, so blocks allocated before main, while other globals are still being
// constructed, already count.
std::atomic<std::int64_t> live = 0;
std::atomic<std::int64_t> mostLive = 0;

} // namespace

#if COUNTS_ALLOCATIONS

namespace {

void count(void* block)
{
    if (block == nullptr)
        return;
    const std::int64_t now = live += std::int64_t(malloc_usable_size(block));
    // A failed exchange reloads `most`: with `now` 100 and `most` 80, another thread's 120 makes
    // it fail, and the loop ends with 120 kept.
    for (std::int64_t most = mostLive; now > most;) {
        if (mostLive.compare_exchange_weak(most, now))
            break;
    }
}

void uncount(void* block)
{
    if (block != nullptr)
        live -= std::int64_t(malloc_usable_size(block));
}

} // namespace

bool isCounting()
{
    return true;
}

#else

bool isCounting()
{
    return false;
}

#endif

std::int64_t liveBytes()
{
    return live;
}

std::int64_t mostLiveBytes()
{
    return mostLive;
}

void resetMostLive()
{
    mostLive = live.load();
}

} // namespace orbicard::CountingAllocator

#if COUNTS_ALLOCATIONS

// The C library's own entry points, which it exports for programs that put functions of their
// own in front of them. Blocks that are aligned come from memalign, which frees as free does.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-inconsistent-declaration-parameter-name)
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void __libc_free(void* block) noexcept;
void* __libc_calloc(std::size_t number, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
}

namespace {

using orbicard::CountingAllocator::count;
using orbicard::CountingAllocator::uncount;

void* counted(void* block)
{
    count(block);
    return block;
}

/// Moves `block` to `size` bytes, or leaves it as it was when that fails.
void* resized(void* block, std::size_t size)
{
    // The old size has to be read first, as a realloc that succeeds may free `block`.
    uncount(block);
    void* moved = __libc_realloc(block, size);
    // A failed resize leaves the old block allocated, so it is counted again; null for size 0
    // means that it was freed, and `count` ignores null.
    count(moved == nullptr && size > 0 ? block : moved);
    return moved;
}

bool isPowerOfTwo(std::size_t alignment)
{
    return alignment != 0 && (alignment & (alignment - 1)) == 0;
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void free(void* block) noexcept
{
    uncount(block);
    __libc_free(block);
}

void* calloc(std::size_t number, std::size_t size) noexcept
{
    return counted(__libc_calloc(number, size));
}

void* realloc(void* block, std::size_t size) noexcept
{
    return resized(block, size);
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept
{
    std::size_t bytes = 0;
    // Refused before `resized` is reached, so on overflow `block` and the totals stay as they
    // were.
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return resized(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    if (!isPowerOfTwo(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    // With 8-byte pointers, 4 fails the second test and 24 the first; the error is the result, and
    // `*block` is left unwritten.
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    void* aligned = __libc_memalign(alignment, size);
    if (aligned == nullptr)
        return ENOMEM;
    *block = counted(aligned);
    return 0;
}

void* valloc(std::size_t size) noexcept
{
    return counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept
{
    return counted(__libc_pvalloc(size));
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-inconsistent-declaration-parameter-name)

#endif
