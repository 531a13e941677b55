/*
 * Steps through a list of textures on one mesh, timed by the frame loop, and starts over at the
 * end if looping is on.
 */
#include "ar/behaviours/Frames.h"

#include "frame/PlatformUtils.h"
#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/MeshView.h"

namespace orbicard {

constexpr float usualRate = 30;

Frames::Frames(const ComponentValues& values)
    : mainTextureObj(values.component<MeshView>(u"mainTextureObj")),
      sprites(values.textures(u"sprites")),
      Rate(values.number(u"Rate"))
{
    // Also keeps `showPicture()` from dividing by zero.
    if (Rate <= 0)
        Rate = usualRate;
}

void Frames::Play()
{
    if (sprites.empty())
        return;
    Index = 0;
    isPlaying = true;
    showPicture();
}

void Frames::onFrame()
{
    if (!isPlaying || !FrameLoop::current().hasReached(NextFrameTime))
        return;
    // The last picture gets its full time too: with three pictures, the end comes when Index goes
    // from 2 to 3.
    if (++Index < std::ssize(sprites)) {
        showPicture();
    } else {
        // Cleared before the event, because a handler may call `Play()`, which sets it again.
        isPlaying = false;
        playDone.raise();
    }
}

void Frames::showPicture()
{
    if (mainTextureObj)
        mainTextureObj->material().mainTexture = sprites[Index];
    // Counted from now, so a slow frame delays the sequence and skips no picture.
    NextFrameTime = FrameLoop::current().time() + Seconds(1.0 / Rate);
}

void Frames::PlayFishDone()
{
    if (PlatformUtils::IsARVideoLoop)
        Play();
}

} // namespace orbicard
