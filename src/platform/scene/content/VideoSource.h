#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/scene/Component.h"

namespace orbicard {

/// Draws a video on the `MeshView` of its object, which it makes a rectangle 1 unit wide with the
/// video's proportions. It prepares the video by itself as soon as the player has a path, and holds
/// it while the object is inactive.
class VideoSource : public Component {
public:
    VideoSource();

    [[nodiscard]] VideoPlayer& player() { return m_player; }

private:
    void onFrame() override;
    void onSuspended() override;
    void onResumed() override;
    void showFrame();

    VideoPlayer m_player;
    bool m_isHeld = false;
};

} // namespace orbicard
