#pragma once

#include "platform/scene/Component.h"

#include <QString>

namespace orbicard {
class CardAnchor;
class MeshView;
class SoundSource;
class VideoPlayer;
} // namespace orbicard

namespace orbicard::inline ImageTrackingVideo {

/// Plays a card's video, with the content's sound, while the card lets it be seen. It sits on the
/// surface of the video templates.
class VideoPlayerAgent : public Component {
public:
    /// Shows and plays the video, or hides and pauses it, as things stand now.
    void StatusChanged();

    /// Name of the video among the stored files; set it before the first frame.
    QString VideoInPath;
    /// The card is in view, as far as the agent knows.
    bool found = false;

private:
    void onCreated() override;
    void onFirstFrame() override;
    void onFrame() override;

    void cardFound();
    void cardLost();
    void videoPrepared();
    /// Its card is in view, or lets the video leave it.
    [[nodiscard]] bool mayShow() const;
    void hideAndPause();

    Weak<CardAnchor> controller;
    Weak<MeshView> meshRenderer;
    Weak<VideoPlayer> player;
    Weak<SoundSource> audio;
    bool ready = false;
    bool prepared = false;
};

} // namespace orbicard::inline ImageTrackingVideo
