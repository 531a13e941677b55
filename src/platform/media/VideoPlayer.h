#pragma once

#include "platform/core/Event.h"

#include <QImage>
#include <QString>

#include <memory>

namespace orbicard {

/// Plays a local MP4, with its sound, and hands out its pictures. Main thread only; the events are
/// raised by the frame loop, never from inside a call.
class VideoPlayer : public Tracked {
public:
    VideoPlayer();
    ~VideoPlayer();

    /// The first picture has been decoded. Raised once for each file.
    Event<> prepared;
    /// The file is missing, damaged or no video. Carries the reason, which has been logged.
    Event<const QString&> failed;
    /// `frame` has changed. Pictures that come faster than they are taken are dropped.
    Event<> frameChanged;

    [[nodiscard]] const QString& path() const { return m_path; }
    /// Stops and forgets the previous file. Nothing is read before `prepare` or `play`.
    void setPath(const QString& path);

    /// Decodes the first picture without playing.
    void prepare();
    /// Goes on after `pause`; starts from the beginning after `stop` or the end.
    void play();
    void pause();
    void stop();

    [[nodiscard]] bool isPrepared() const { return !m_frame.isNull(); }
    /// True from the moment of `play` until `pause`, `stop`, the end or a failure.
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }

    [[nodiscard]] bool isLooping() const { return m_isLooping; }
    void setLooping(bool looping) { m_isLooping = looping; }

    /// The latest picture; null until prepared.
    [[nodiscard]] const QImage& frame() const { return m_frame; }

private:
    /// Everything that belongs to one file; work under way ends with it.
    struct Playback;

    [[nodiscard]] bool open();
    void convertNewest();
    void show(const QImage& frame);
    void followStatus();
    void fail(const QString& reason);

    QString m_path;
    QImage m_frame;
    bool m_isPlaying = false;
    bool m_isLooping = false;
    std::unique_ptr<Playback> m_playback;
};

} // namespace orbicard
