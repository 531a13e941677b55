/*
 * Passes `play` on to its player only while the component runs, and starts the clip on each resume
 * if `playOnStart` was set.
 */
#include "platform/scene/content/SoundSource.h"

namespace orbicard {

SoundSource::SoundSource(SoundClipPtr clip, bool playOnStart) : m_playsOnStart(playOnStart)
{
    setClip(std::move(clip));
}

void SoundSource::play()
{
    if (isRunning())
        m_player.play();
}

void SoundSource::onResumed()
{
    if (m_playsOnStart)
        play();
}

} // namespace orbicard
