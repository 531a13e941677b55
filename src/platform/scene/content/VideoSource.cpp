/*
 * Puts each new frame of its player on the object's mesh view as the main texture, and carries
 * playback across a suspension.
 */
#include "platform/scene/content/VideoSource.h"

#include "platform/scene/content/MeshView.h"

namespace orbicard {

VideoSource::VideoSource()
{
    m_player.frameChanged.add({this, &VideoSource::showFrame});
}

void VideoSource::onFrame()
{
    if (!m_player.path().isEmpty())
        m_player.prepare();
}

void VideoSource::onSuspended()
{
    // Read before the pause, so that a video which was not playing stays still on resuming.
    m_isHeld = m_player.isPlaying();
    m_player.pause();
}

void VideoSource::onResumed()
{
    if (std::exchange(m_isHeld, false))
        m_player.play();
}

void VideoSource::showFrame()
{
    auto* surface = object().component<MeshView>();
    if (!surface)
        return;
    const QImage& frame = m_player.frame();
    // Compares with the frame shown before, so this must come before the texture is replaced.
    if (frame.size() != surface->material().mainTexture.image.size()) {
        // Only the colour half counts towards the proportions: a 2000 by 500 frame with a matte
        // shows 1000 by 500, a height of 0.5.
        const double width = frame.width() / (surface->material().hasSideBySideMatte ? 2.0 : 1.0);
        surface->setMesh(Mesh::rectangle({1, frame.height() / width}));
    }
    // Replaces the whole texture, so wrapping, smoothing and placing return to their defaults with
    // each frame.
    surface->material().mainTexture = {.image = frame};
}

} // namespace orbicard
