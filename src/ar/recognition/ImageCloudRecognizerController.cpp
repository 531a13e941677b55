/*
 * Runs periodic cloud recognition and keeps the target objects that come of it. Each frame
 * `AutoResolve` may send a request, with one open at a time; `takeAnswer` records the result,
 * adapts the time-out and loads a target whose uid is new. Cached targets are loaded from files at
 * creation instead. Both kinds get an object with a content loader and an anchor on the tracker,
 * whose found and lost events go to `CardEvents` and also set `isTracking`, which holds back
 * requests while a card is in view.
 */
#include "ar/recognition/ImageCloudRecognizerController.h"

#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/recognition/CardEvents.h"
#include "ar/viewer/FollowCameraController.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/scene/Scene.h"
#include "platform/vision/CardAnchor.h"
#include "platform/vision/CloudRecognizer.h"
#include "platform/vision/ImageTracker.h"

#include <QDir>

namespace orbicard {
namespace {

// Saving and listing share this suffix, so that `cachedFiles` finds what `LoadCloudTarget` wrote.
constexpr QLatin1StringView targetSuffix(".etd");
constexpr int slowFailuresToWiden = 3;
constexpr int fastAnswersToNarrow = 5;

} // namespace

ImageCloudRecognizerController::ImageCloudRecognizerController(SceneObject* session,
                                                               bool useOfflineCache,
                                                               QString offlineCachePath)
    : Session(session),
      UseOfflineCache(useOfflineCache),
      OfflineCachePath(std::move(offlineCachePath))
{
}

ImageCloudRecognizerController* ImageCloudRecognizerController::inScene()
{
    return Scene::current().componentAt<ImageCloudRecognizerController>(u"3D");
}

void ImageCloudRecognizerController::onCreated()
{
    if (!Session)
        return;
    tracker = Session->componentBelow<ImageTracker>();
    cloudRecognizer = Session->componentBelow<CloudRecognizer>();
    // Kept before `adaptTimeout` can change it, as the value to return to.
    minResolveTimeout = cloudRecognizer->timeout();
    followCamera = object().component<FollowCameraController>();

    if (!UseOfflineCache)
        return;
    if (OfflineCachePath.isEmpty())
        OfflineCachePath = PlatformUtils::GetPath("CloudRecognizer");
    QDir().mkpath(OfflineCachePath);
    for (const QString& file : cachedFiles())
        LoadOfflineTarget(file);
}

void ImageCloudRecognizerController::StartAutoResolve()
{
    if (!Session || resolveInfo)
        return;
    resolveInfo = ResolveInfo{};
    resolveOn = true;
    // A time-out widened in an earlier run is taken back, since the counts that led to it start
    // afresh too.
    cloudRecognizer->setTimeout(minResolveTimeout);
}

// An open request is not cancelled. If recognition is still off when its answer comes,
// `takeAnswer` drops the answer.
void ImageCloudRecognizerController::StopResolve()
{
    resolveInfo.reset();
    resolveOn = false;
}

void ImageCloudRecognizerController::AutoResolve()
{
    // The interval counts from sending, not from the answer. A request sent at 10 s and answered
    // at 10.3 s is followed at 11 s; one answered at 14 s is followed in the next frame that meets
    // the other conditions.
    if (!resolveOn || !resolveInfo || isTracking || m_isRequestOpen ||
        !FrameLoop::current().hasReached(resolveInfo->ResolveTime + resolveInterval))
        return;
    resolveInfo->Running = m_isRequestOpen = true;
    cloudRecognizer->resolve({this, &ImageCloudRecognizerController::noteRequestSent},
                             {this, &ImageCloudRecognizerController::takeAnswer});
}

// Only now does the request go out: it may have waited minutes for the camera to be switched on.
void ImageCloudRecognizerController::noteRequestSent()
{
    if (resolveInfo)
        resolveInfo->ResolveTime = FrameLoop::current().time();
}

void ImageCloudRecognizerController::takeAnswer(const std::optional<RecognitionResult>& result,
                                                const QString& error)
{
    // Cleared before the test for recognition being off; otherwise an answer that came after
    // `StopResolve` would leave the flag set and block every later request.
    m_isRequestOpen = false;
    if (!resolveInfo)
        return;
    ResolveInfo& info = *resolveInfo;
    info.Running = false;
    info.TargetName = "-";
    // Without a result, neither the index nor the two streaks change.
    if (!result) {
        info.CostTime = 0s;
        info.CloudStatus = RecognitionStatus::UnspecifiedError;
        info.UnknownErrorMessage = error;
        return;
    }

    ++info.Index;
    info.CostTime = FrameLoop::current().time() - info.ResolveTime;
    info.CloudStatus = result->status;
    info.UnknownErrorMessage = result->errorMessage;
    // Needs the cost and status just stored, and compares them with the time-out that is still in
    // force.
    adaptTimeout(info);

    if (const std::optional<ImageTarget>& target = result->target) {
        info.TargetName = target->name();
        // The service may name a card that is loaded but not tracked at the moment; a second
        // target object for it would double its events.
        if (!loadedCloudTargetUids.contains(target->uid()))
            LoadCloudTarget(*target);
    }
}

// With a configured time-out of 5 s, three unspecified errors in a row that each took over 5 s
// widen it to 20 s. Five answers in a row that each took under 5 s then bring it back to 5 s. An
// answer that does not fit a streak sets that streak to zero, and fast answers count whatever
// their status.
void ImageCloudRecognizerController::adaptTimeout(ResolveInfo& info)
{
    const std::chrono::milliseconds timeout = cloudRecognizer->timeout();
    const bool isSlowFailure =
        info.CloudStatus == RecognitionStatus::UnspecifiedError && info.CostTime > timeout;
    info.SlowResponseCount = isSlowFailure ? info.SlowResponseCount + 1 : 0;
    info.FastResponseCount = info.CostTime < minResolveTimeout ? info.FastResponseCount + 1 : 0;

    const bool widens =
        info.SlowResponseCount == slowFailuresToWiden && timeout < maxResolveTimeout;
    const bool narrows =
        info.FastResponseCount == fastAnswersToNarrow && timeout > minResolveTimeout;
    if (widens || narrows) {
        cloudRecognizer->setTimeout(widens ? maxResolveTimeout : minResolveTimeout);
        info.SlowResponseCount = info.FastResponseCount = 0;
    }
}

QStringList ImageCloudRecognizerController::cachedFiles() const
{
    QStringList paths;
    if (!QFileInfo(OfflineCachePath).isDir())
        return paths;
    // Hidden files are listed too, because on Unix-like systems a name that starts with a dot is
    // hidden.
    const QDir folder(OfflineCachePath, {}, QDir::Unsorted, QDir::Files | QDir::Hidden);
    for (const QString& name : folder.entryList()) {
        if (name.endsWith(targetSuffix))
            paths << folder.absoluteFilePath(name);
    }
    return paths;
}

void ImageCloudRecognizerController::LoadCloudTarget(const ImageTarget& target)
{
    const QString& uid = target.uid();
    const auto reportLoad = [uid](bool succeeded) {
        if (!succeeded)
            HalvoDebug::LogError("target " + uid + " load failed");
    };
    // The uid becomes an object name and part of a file path here and in the loader, so it has to
    // be a plain name before either is made.
    if (!Files::isPlainName(uid)) {
        reportLoad(false);
        return;
    }

    // Entered before the target has loaded, so that another answer with the same uid does not add
    // it twice.
    loadedCloudTargetUids << uid;
    auto& controller = addTargetObject(uid).addComponent<CardAnchor>(target);
    LoadTargetIntoTracker(controller);
    controller.loaded.add(reportLoad);

    // The folder is made at creation and may be gone by now; the target is then tracked without
    // being saved.
    if (UseOfflineCache && QFileInfo(OfflineCachePath).isDir()) {
        const bool isSaved = target.save(OfflineCachePath + '/' + uid + targetSuffix);
        HalvoDebug::Log("离线识别图True保存成功：" + flagText(isSaved));
        cachedTargetCount += isSaved ? 1 : 0;
    }
}

void ImageCloudRecognizerController::LoadOfflineTarget(const QString& file)
{
    // The object's name comes from the file name, as the uid can be read only after loading. Just
    // the last suffix is cut: "a.b.etd" gives "a.b".
    auto& controller =
        addTargetObject(QFileInfo(file).completeBaseName()).addComponent<CardAnchor>(file);
    LoadTargetIntoTracker(controller);
    const auto noteLoad = [this, &controller, file](bool succeeded) {
        if (succeeded) {
            // Registered on success, so a file that fails to load does not keep the service's
            // answer for that card from being used.
            loadedCloudTargetUids << controller.target()->uid();
            ++cachedTargetCount;
        } else {
            HalvoDebug::LogError("target data " + file + " load failed");
        }
    };
    controller.loaded.add({this, noteLoad});
}

// The name has to be the uid, because the loader looks the card up by it. The object is also noted
// for `destroyTargets`.
SceneObject& ImageCloudRecognizerController::addTargetObject(const QString& uid)
{
    SceneObject& target = Scene::current().create(uid, false);
    targetObjs.emplace_back(&target);
    target.addComponent<InstantiateModelPrefab>();
    return target;
}

void ImageCloudRecognizerController::LoadTargetIntoTracker(CardAnchor& controller)
{
    controller.attachTo(*tracker);
    SceneObject& target = controller.object();
    const auto onFound = [this, &target] {
        // Set before the event is passed on, so that `AutoResolve` pauses from here on.
        isTracking = true;
        CardEvents::found(target, *followCamera);
    };
    const auto onLost = [this, &target] {
        isTracking = false;
        CardEvents::lost(target, *followCamera);
    };
    controller.found.add({this, onFound});
    controller.lost.add({this, onLost});
}

void ImageCloudRecognizerController::ClearAll()
{
    for (const QString& file : cachedFiles())
        QFile::remove(file);
    destroyTargets();
    // With the list empty, the next answer for a card loads and saves it again.
    loadedCloudTargetUids.clear();
    cachedTargetCount = 0;

    // A destroyed target reports neither the loss of its card nor the end of its load.
    isTracking = false;
    // An empty name lets `CardEvents` start the next search, which a load cut short here would
    // otherwise hold back.
    PlatformUtils::ModelName = "";
}

void ImageCloudRecognizerController::destroyTargets()
{
    // The exchange empties the member before the first object is destroyed. References to objects
    // that are gone already read as null and are skipped.
    for (SceneObject* target : std::exchange(targetObjs, {})) {
        if (target)
            target->destroy();
    }
}

} // namespace orbicard
