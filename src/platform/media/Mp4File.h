#pragma once

#include <QString>

namespace orbicard {

/// Why the file at `path` may not reach the decoder, as a phrase for the log; empty when it is a
/// complete MP4 with a whole index and a video track. The decoder picks its format by content, so
/// nothing else may reach it: a playlist would make it open other files and addresses. Nor may a
/// damaged index: the decoder's complaint about one is lost now and then, when it comes while the
/// pipeline is still being built, and the player then waits for ever.
[[nodiscard]] QString mp4Fault(const QString& path);

} // namespace orbicard
