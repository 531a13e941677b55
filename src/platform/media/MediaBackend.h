#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <memory>

class QMediaPlayer;

namespace orbicard {

/// Makes Qt Multimedia use GStreamer, because its FFmpeg backend crashes on a machine without a
/// sound device, and has GStreamer decode MP3 sounds with its own lean decoder. Every program that
/// plays sound or video or opens a camera calls it first thing in `main`, before any thread starts:
/// changing the environment can crash a thread that is reading it.
void selectMediaBackend();

/// A Qt player with a sound output of its own. The first one starts GStreamer, which is slow, so
/// players are made only when there is something to play.
[[nodiscard]] std::unique_ptr<QMediaPlayer> makeMediaPlayer();

/// Without a sound device, Qt's GStreamer backend now and then reports the end of a file just as
/// it begins to play it. Each player keeps one of these to tell such a false end from a real one,
/// and plays again after a false end. A file that keeps ending early is believed after a few tries,
/// so that it cannot keep a player busy for ever.
class FalseEndGuard {
public:
    /// The backend has been told to play from the beginning; not when it goes on after a pause.
    void start();

    /// Whether the end that the backend reports now is false. `length` is the file's as the backend
    /// gives it, 0 when unknown.
    [[nodiscard]] bool isFalseEnd(std::chrono::milliseconds length);

private:
    static constexpr int mostFalseEnds = 6;

    QElapsedTimer m_sinceStart;
    int m_falseEnds = 0;
};

} // namespace orbicard
