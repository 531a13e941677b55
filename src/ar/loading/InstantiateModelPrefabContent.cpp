/*
 * Turns a stored file into content below the target object. `instantiate` starts one routine for
 * each kind of resource, which loads or builds the content, gives it its placement and, where
 * there is one, its sound. Bundles and both kinds of video then go through `present`, which makes
 * the content current, ends the load and deals with a card that was lost meanwhile; `GetAudio`
 * does its own ending. The routines wait across frames, so they hold content weakly and test it
 * again after a wait.
 */
#include "ar/Current.h"
#include "ar/behaviours/VideoPlayerAgent.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/recognition/CardEvents.h"
#include "ar/viewer/Content.h"
#include "ar/viewer/FollowCameraController.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Workers.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/vision/CardAnchor.h"

#include <QFile>

namespace orbicard {
namespace {

using Content::Part;

// The content takes the target's name because `CardEvents::found` compares the two names to tell
// this card's content from another's.
SceneObject& makeContent(const Bundle& bundle, SceneObject& target)
{
    SceneObject& content = Content::instantiate(bundle, target);
    content.setName(target.name());
    return content;
}

QFuture<SoundClipPtr> readSound(const QString& path)
{
    // Reading runs on a worker so that frames go on meanwhile. An error surfaces later, when the
    // finished future is turned into an `Outcome`.
    return Workers::run([path] { return SoundClip::fromFile(path); });
}

/// Gives the content the sound at `path`, if there is such a file, without playing it.
Routine attachSound(Weak<SceneObject> content, QString path)
{
    if (!QFile::exists(path))
        co_return;
    const QFuture<SoundClipPtr> reading = readSound(path);
    // In its first frame the content's viewer would start any sound that it finds.
    co_await nextFrame();
    const Wait read = finished(reading);
    co_await read;

    const Outcome<SoundClipPtr> clip(reading);
    if (clip.failed())
        HalvoDebug::Log(clip.errorText());
    else if (SoundSource* source = Content::sound(content, Part::ChineseVoice))
        source->setClip(clip.value());
}

} // namespace

// The stage is set before the routine starts, since a routine can run at once and may get as far
// as `endLoad`.
void InstantiateModelPrefab::instantiate(Routine routine)
{
    m_stage = Stage::Instantiating;
    isInfoLoadingPanel = false;
    startRoutine(std::move(routine));
}

Routine InstantiateModelPrefab::GetModelBundle(QString path)
{
    const QFuture<Bundle> loading = Bundle::load(path);
    const Wait loaded = finished(loading);
    co_await loaded;
    const Outcome<Bundle> bundle(loading);
    if (bundle.failed()) {
        HalvoDebug::Log(bundle.errorText());
        endLoad();
        co_return;
    }

    // Where the card has no placement of its own, the bundle's holds.
    SceneObject& content = makeContent(bundle.value(), object());
    if (SceneObject* model = Content::part(&content, Part::Model)) {
        // Each part is judged by itself: position (0, 0, 0), rotation (0, 90, 0) and scale (1, 1,
        // 1) replace just the bundle's rotation.
        if (!nearlyEqual(resourcesLoPosition, {}))
            model->setLocalPosition(resourcesLoPosition);
        if (!nearlyEqual(resourcesRotion, {}))
            model->setLocalEulerAngles(resourcesRotion);
        if (!nearlyEqual(resourcesScale, unitScale))
            model->setLocalScale(resourcesScale);
    }
    co_await present(&content);
}

Routine InstantiateModelPrefab::GetVideo()
{
    // `CardEvents` reads this flag to tell video from a model, so it is set before the content
    // exists.
    Current::ResourceCateImage = true;
    co_await endOfFrame();
    co_await present(&makeVideo("Prefab/PrefabVideo"));
}

Routine InstantiateModelPrefab::GetTransparencyVideo(QString basePath)
{
    Current::ResourceCateImage = true;
    co_await endOfFrame();
    // Reading the sound takes several frames, in which the content may be destroyed, hence the
    // weak reference. The sound is in place before `present` makes the content current.
    const Weak<SceneObject> content = &makeVideo("Prefab/PrefabTransparencyVideo");
    co_await attachSound(content, basePath + ".mp3");
    Content::ensurePlaying(Content::sound(content, Part::ChineseVoice));
    co_await present(content);
}

Routine InstantiateModelPrefab::GetAudio(QString basePath)
{
    // It only holds the sound; the picture is the image viewer's.
    const Weak<SceneObject> holder = &makeContent(Bundle::builtIn("Prefab/PrefabImage"), object());
    // An empty vector is a scale of zero, which makes the holder invisible but keeps its sound
    // source.
    holder->setLocalScale({});
    co_await attachSound(holder, basePath + ".mp3");

    const SoundSource* sound = Content::sound(holder, Part::ChineseVoice);
    if (sound && sound->clip())
        PlatformUtils::IsInfoScanitImagePanel = true;
    Current::TrackerObject = holder;
    endLoad();
}

SceneObject& InstantiateModelPrefab::makeVideo(const QString& templatePath)
{
    SceneObject& content = makeContent(Bundle::builtIn(templatePath), object());
    SceneObject& surface = *Content::part(&content, Part::Model);
    surface.component<VideoPlayerAgent>()->VideoInPath = uid() + ".mp4";
    // Unlike a bundle's model, the surface takes the card's values even when they are zero or one.
    surface.setLocalPosition(resourcesLoPosition);
    surface.setLocalEulerAngles(resourcesRotion);
    surface.setLocalScale(resourcesScale);
    return content;
}

Routine InstantiateModelPrefab::present(Weak<SceneObject> content)
{
    // Read before the waits below, because it asks whether the content arrives already flying;
    // such content needs no check for a lost card.
    const Weak<FollowCameraController> flight = FollowCameraController::inScene();
    const bool isFlyingIn = flight && flight->isOffTarget;
    // Made current before the load ends, so that recognition does not find a moment with neither
    // content nor a load and start a second search.
    Current::TrackerObject = content;
    co_await endOfFrame();
    endLoad();
    if (isFlyingIn)
        co_return;

    // Only after its first frame has the content started what a lost card may have to pause.
    co_await nextFrame();
    const CardAnchor* card = object().component<CardAnchor>();
    if (content && flight && card && !card->isTracked())
        CardEvents::contentCameLate(object(), *flight);
}

} // namespace orbicard
