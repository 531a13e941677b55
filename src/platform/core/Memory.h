#pragma once

namespace orbicard {

/// Sets the allocator up for a program whose pictures and meshes pass through many threads. Call
/// it first thing, before any thread starts.
void tuneAllocator();

/// Hands memory that the process has freed back to the system, in the background. The allocator
/// would otherwise keep it for the thread that used it, and content passes through many threads.
void releaseFreedMemory();

} // namespace orbicard
