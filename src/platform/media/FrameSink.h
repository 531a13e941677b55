#pragma once

#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>
#include <mutex>

namespace orbicard {

/// Receives the frames of a player or camera, which it must outlive, and keeps the newest until it
/// is taken.
///
/// It receives on a thread of its own. Qt's GStreamer backend waits for the receiving thread with
/// every frame, so a main thread that both received and ended a playing video would wait for
/// itself, until the backend gives up after 0.3 s.
class FrameSink {
public:
    /// `onFrame` is called on the sink's thread whenever there is a new frame to take.
    explicit FrameSink(std::function<void()> onFrame = {});
    ~FrameSink();

    /// What the player or camera is given.
    [[nodiscard]] QVideoSink* input() { return &m_input; }

    /// Invalid when none has come since the last call.
    [[nodiscard]] QVideoFrame take();
    [[nodiscard]] bool hasReceivedAny() const;

private:
    void receive(const QVideoFrame& frame);

    std::function<void()> m_onFrame;
    mutable std::mutex m_mutex;
    QVideoFrame m_newest;
    bool m_hasReceivedAny = false;
    QThread m_thread;
    QVideoSink m_input;
};

} // namespace orbicard
