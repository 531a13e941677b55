#pragma once

#include <memory>

class QMediaPlayer;

namespace orbicard {

/// Makes Qt Multimedia use GStreamer, because its FFmpeg backend crashes on a machine without a
/// sound device. Call it before the first use of any Qt Multimedia class; it is cheap.
void selectMediaBackend();

/// A Qt player with a sound output of its own. The first one starts GStreamer, which is slow, so
/// players are made only when there is something to play.
[[nodiscard]] std::unique_ptr<QMediaPlayer> makeMediaPlayer();

} // namespace orbicard
