#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/content/Texture.h"

namespace orbicard {

class ComponentValues;
class MeshView;

/// Plays a sequence of pictures on a mesh, at most one for each frame of the app.
class Frames : public Component {
public:
    explicit Frames(const ComponentValues& values);

    /// From the first picture.
    void Play();

    /// Clearing it holds the picture that shows.
    bool isPlaying = false;
    /// Of the picture that shows.
    int Index = 0;
    /// Raised after the last picture.
    Event<> playDone;

private:
    void onFirstFrame() override { playDone.add({this, &Frames::PlayFishDone}); }
    void onFrame() override;

    void showPicture();
    void PlayFishDone();

    Weak<MeshView> mainTextureObj;
    std::vector<Texture> sprites;
    /// Pictures a second.
    float Rate;
    Seconds NextFrameTime{};
};

} // namespace orbicard
