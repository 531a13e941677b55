#pragma once

#include "platform/media/SoundPlayer.h"
#include "platform/scene/Component.h"

namespace orbicard {

/// A sound that belongs to a scene object: it plays only while the component runs, and stops when
/// the object is deactivated or destroyed. The operations are those of `SoundPlayer`.
class SoundSource : public Component {
public:
    explicit SoundSource(SoundClipPtr clip = {}, bool playOnStart = false);

    [[nodiscard]] const SoundClipPtr& clip() const { return m_player.clip(); }
    void setClip(SoundClipPtr clip) { m_player.setClip(std::move(clip)); }

    /// Goes on after `pause`; otherwise starts from the beginning.
    void play();
    void pause() { m_player.pause(); }
    void stop() { m_player.stop(); }
    [[nodiscard]] bool isPlaying() const { return m_player.isPlaying(); }

    /// For looping, volume and position.
    [[nodiscard]] SoundPlayer& player() { return m_player; }

private:
    void onResumed() override;
    void onSuspended() override { stop(); }

    SoundPlayer m_player;
    bool m_playsOnStart;
};

} // namespace orbicard
