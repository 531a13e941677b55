/*
 * Decides what becomes of content when its card is found or lost. `found` clears away another
 * card's content or resumes this card's own, then either starts a search or brings the content
 * back onto the card. `lost` flies the content off in off-card mode and otherwise hides it;
 * `contentCameLate` does the same for content that `present` finishes after the loss. They work
 * through the shared state in `Current`, which the loader and the video agent use too.
 */
#include "ar/recognition/CardEvents.h"

#include "ar/Current.h"
#include "ar/behaviours/Frames.h"
#include "ar/behaviours/VideoPlayerAgent.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/viewer/Content.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/FollowCameraController.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/vision/CardAnchor.h"

namespace orbicard::CardEvents {
namespace {

using Content::Part;

QString anchorState(const SceneObject& target)
{
    const CardAnchor* anchor = target.component<CardAnchor>();
    return flagText(anchor && anchor->isRunning());
}

void resume(const SceneObject& content)
{
    if (SceneObject* model = Content::part(&content, Part::Model))
        model->setActive(true);

    // Two narrators at once would drown each other out.
    const SoundSource* english = Content::sound(&content, Part::EnglishVoice);
    // Starts the Chinese voice unless the English one is playing, which then simply goes on.
    if (!english || !english->isPlaying())
        Content::ensurePlaying(Content::sound(&content, Part::ChineseVoice));

    if (auto* frames = Current::contentComponent<Frames>(); frames && !frames->isPlaying)
        frames->Play();
}

void searchUnlessLoading(SceneObject& target)
{
    // Screens clear the name as they come and go, also in the middle of a download.
    const auto* lastLoader = Current::targetComponent<InstantiateModelPrefab>();
    // A set name means that a search has been claimed; the busy test covers a load whose name was
    // cleared meanwhile.
    if (!PlatformUtils::ModelName.isEmpty() || (lastLoader && lastLoader->isBusy()))
        return;
    if (auto* loader = target.component<InstantiateModelPrefab>()) {
        // Claimed only once a loader is found, since a name set without a load would hold back
        // later searches until something cleared it.
        PlatformUtils::ModelName = target.name();
        Current::TrackerObjectTarget = &target;
        loader->SetAsyncAssets();
    }
}

void wakeVideo(const SceneObject* content)
{
    const SceneObject* surface = Content::part(content, Part::Model);
    if (auto* agent = surface ? surface->component<VideoPlayerAgent>() : nullptr) {
        HalvoDebug::Log("imagevideoplay");
        // Set before the call, so that `StatusChanged` already runs with the new value.
        agent->found = true;
        agent->StatusChanged();
    }
}

/// A video's agent does this by itself.
void hide(const SceneObject* content)
{
    // Frame sequences are hidden whatever the image flag says; other content is hidden only while
    // that flag is off.
    const bool isModel = Current::TrackerObject && !Current::ResourceCateImage;
    if (!content || !(isModel || Current::ResourceCate == u"SEQUENCE_FRAME"))
        return;
    HalvoDebug::Log("不脱卡");
    if (SceneObject* model = Content::part(content, Part::Model))
        model->setActive(false);
    Content::ensurePaused(Content::sound(content, Part::ChineseVoice));
}

} // namespace

void found(SceneObject& target, FollowCameraController& flight)
{
    Current::videoPlayerTakeBack = false;
    Current::VideoPlayerAgentFound = true;
    HalvoDebug::Log("当前模型在卡上:" + target.name() + "   识别状态在卡上：" +
                    anchorState(target));
    Current::TrackerType = TargetTrackerType::AtTarget;

    const SceneObject* content = target.child(0);
    // Content bears its target's name. If "A" is shown and card "B" is found, the names differ and
    // the old content is removed instead of resumed.
    if (SceneObject* shown = Current::TrackerObject; shown && shown->name() != target.name()) {
        // What is shown may also be a preview that was left open, which belongs to no target.
        for (SceneObject* holder : {Current::TrackerObjectTarget.get(), &target, shown})
            DestroyModelPrefab::removeAllBelow(holder);
    } else if (content) {
        resume(*content);
    } else {
        HalvoDebug::Log("实例化失败");
    }

    // Tested after the removal above, so that replacing another card's content can lead to this
    // card's search in the same call.
    if (!Current::TrackerObject) {
        searchUnlessLoading(target);
        return;
    }
    HalvoDebug::Log("准备进入在卡上逻辑");
    flight.PlayAnimationTo2D();
    if (Current::ResourceCateImage)
        wakeVideo(content);
}

void lost(SceneObject& target, FollowCameraController& flight)
{
    HalvoDebug::Log("当前模型不在卡上:" + target.name() + "  识别状态托卡：" + anchorState(target));
    // Noted in both modes, since a download that ends later reads it to decide whether its content
    // should fly in.
    Current::TrackerType = TargetTrackerType::OffTarget;

    if (!Current::OpenOffCardMode) {
        Current::VideoPlayerAgentFound = false;
        hide(target.child(0));
    } else if (Current::TrackerObject) {
        // Off the card, a frame sequence is stopped only if the image flag is set as well;
        // `resume` starts it again.
        if (auto* frames = Current::contentComponent<Frames>();
            frames && Current::ResourceCateImage)
            frames->isPlaying = false;
        HalvoDebug::Log("准备进入托卡逻辑");
        flight.PlayAnimationTo3D();
    }
}

void contentCameLate(SceneObject& target, FollowCameraController& flight)
{
    if (Current::OpenOffCardMode) {
        // Marks the content as off the card without the flight that `lost` would start.
        flight.isOffTarget = true;
    } else {
        Current::VideoPlayerAgentFound = false;
        hide(target.child(0));
    }
}

} // namespace orbicard::CardEvents
