#pragma once

namespace orbicard {

/// Hands memory that the process has freed back to the system, in the background. The allocator
/// would otherwise keep it for the thread that used it, and content passes through many threads.
void releaseFreedMemory();

} // namespace orbicard
