#include "platform/core/Memory.h"

#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orbicard {

void tuneAllocator()
{
#ifdef __GLIBC__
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
#ifdef __GLIBC__
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

} // namespace orbicard
