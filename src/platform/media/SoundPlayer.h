#pragma once

#include "platform/core/Tracked.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/SoundClip.h"

#include <memory>

class QMediaPlayer;
class QTemporaryFile;

namespace orbicard {

/// Plays one clip at a time. It costs nothing until it first plays, and runs to the clip's end on
/// time even where there is no sound device. Main thread only.
class SoundPlayer : public Tracked {
public:
    SoundPlayer();
    ~SoundPlayer();

    [[nodiscard]] const SoundClipPtr& clip() const { return m_clip; }
    /// Stops what was playing.
    void setClip(SoundClipPtr clip);

    /// Goes on after `pause`; otherwise starts from the beginning. Does nothing without a clip.
    void play();
    void pause();
    void stop();

    /// True from the moment of `play` until `pause`, `stop`, the clip's end or a decoding failure.
    [[nodiscard]] bool isPlaying() const { return m_state == State::Playing; }

    /// How far the sound has really come.
    [[nodiscard]] Seconds position() const;

    [[nodiscard]] bool isLooping() const { return m_isLooping; }
    void setLooping(bool looping) { m_isLooping = looping; }

    /// From 0 to 1.
    [[nodiscard]] float volume() const { return m_volume; }
    void setVolume(float volume);

    /// Holds every sound where it is. A held sound still counts as playing.
    static void setAllPaused(bool paused);
    [[nodiscard]] static bool areAllPaused();

private:
    enum class State { Stopped, Playing, Paused };

    void enter(State state);
    void driveBackend();
    void openBackend();
    void reachEnd();

    SoundClipPtr m_clip;
    State m_state = State::Stopped;
    FalseEndGuard m_endGuard;
    bool m_isLooping = false;
    float m_volume = 1;
    std::unique_ptr<QTemporaryFile> m_source;
    std::unique_ptr<QMediaPlayer> m_backend;
};

} // namespace orbicard
