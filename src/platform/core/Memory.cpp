#include "platform/core/Memory.h"

#include "platform/core/Workers.h"

// A sanitizer brings an allocator of its own, and the C library's is then not even set up.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define ORBICARD_GLIBC_MALLOC
#include <malloc.h>
#endif

namespace orbicard {

void tuneAllocator()
{
#ifdef ORBICARD_GLIBC_MALLOC
    // Left alone, every thread gets a heap of its own, and blocks the size of a picture move into
    // those heaps, where the holes that they leave are never given back.
    constexpr int heaps = 2;
    constexpr int ownMappingFromBytes = 256 * 1024;
    mallopt(M_ARENA_MAX, heaps);                    // NOLINT(concurrency-mt-unsafe)
    mallopt(M_MMAP_THRESHOLD, ownMappingFromBytes); // NOLINT(concurrency-mt-unsafe)
#endif
}

void releaseFreedMemory()
{
#ifdef ORBICARD_GLIBC_MALLOC
    Workers::start([] { malloc_trim(0); });
#endif
}

} // namespace orbicard
