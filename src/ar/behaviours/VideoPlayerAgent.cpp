/*
 * Plays or hides a video according to the card's found and lost events, the player's prepared
 * event and a check on each frame. The event handlers set flags and leave the decision to
 * StatusChanged. Nothing plays until the first frame has found the source and set `ready`.
 */
#include "ar/behaviours/VideoPlayerAgent.h"

#include "ar/Current.h"
#include "ar/loading/StoredFile.h"
#include "ar/viewer/Content.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/scene/content/VideoSource.h"
#include "platform/vision/CardAnchor.h"

namespace orbicard {

void VideoPlayerAgent::onCreated()
{
    controller = object().componentAbove<CardAnchor>();
    meshRenderer = object().component<MeshView>();
    // `ready` is still false, so this hides the surface until there is something to show.
    StatusChanged();
}

void VideoPlayerAgent::onFirstFrame()
{
    // Any bundle may carry an agent, but only the loader gives one a video.
    auto* source = object().component<VideoSource>();
    if (!source || !controller || VideoInPath.isEmpty())
        return;
    player = &source->player();
    player->setLooping(PlatformUtils::IsARVideoLoop);
    player->setPath(StoredFile::folder() + VideoInPath);
    audio = Content::sound(object().parent(), Content::Part::ChineseVoice);
    // Vouches for `player` and `controller` having been found; StatusChanged and onFrame test it
    // before mayShow() uses the controller.
    ready = true;

    controller->found.add({this, &VideoPlayerAgent::cardFound});
    // In off-card mode a lost card must not stop the video. The mode is read once here, but on
    // every call in mayShow().
    if (!Current::OpenOffCardMode)
        controller->lost.add({this, &VideoPlayerAgent::cardLost});
    player->prepared.add({this, &VideoPlayerAgent::videoPrepared});
}

void VideoPlayerAgent::onFrame()
{
    // Only hides; showing again is left to StatusChanged.
    if (ready && !mayShow())
        hideAndPause();
}

void VideoPlayerAgent::cardFound()
{
    HalvoDebug::Log("videoplay");
    found = true;
    Current::videoPlayerTakeBack = false;
    Current::VideoPlayerAgentFound = true;
    StatusChanged();
}

void VideoPlayerAgent::cardLost()
{
    found = false;
    Current::VideoPlayerAgentFound = false;
    StatusChanged();
}

void VideoPlayerAgent::videoPrepared()
{
    HalvoDebug::Log("加载完成,开始播放吧！");
    // Being prepared also counts as being found, so the video can start without another found
    // event, if mayShow() agrees.
    prepared = found = true;
    StatusChanged();
}

void VideoPlayerAgent::StatusChanged()
{
    if (!meshRenderer)
        return;
    if (ready && found && mayShow()) {
        // The surface stays hidden until the video is prepared, although play() is already called.
        meshRenderer->setEnabled(prepared);
        player->play();
        Content::ensurePlaying(audio);
    } else {
        hideAndPause();
    }
}

bool VideoPlayerAgent::mayShow() const
{
    return Current::OpenOffCardMode || controller->isTracked();
}

void VideoPlayerAgent::hideAndPause()
{
    if (meshRenderer)
        meshRenderer->setEnabled(false);
    if (player && player->isPlaying())
        player->pause();
    Content::ensurePaused(audio);
}

} // namespace orbicard
