#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/vision/Recognition.h"

#include <QStringList>

namespace orbicard {
class CardAnchor;
class CloudRecognizer;
class FollowCameraController;
class ImageTracker;
} // namespace orbicard

namespace orbicard::inline ImageTracking_CloudRecognition {

/// Turns camera frames into tracked cards. While no card is in view it asks the recognition service
/// once a second; each new card gets a target object with a content loader, and a file in the
/// offline cache from which later launches track it without the service.
/// It sits on the object "3D", and is added after the `FollowCameraController` there.
class ImageCloudRecognizerController : public Component {
public:
    /// The bookkeeping of periodic recognition.
    struct ResolveInfo {
        /// Requests that were answered with a result.
        int Index = 0;
        bool Running = false;
        /// Frame time at which the last request went out, and how long its answer took.
        Seconds ResolveTime{};
        Seconds CostTime{};
        QString TargetName = "-";
        QString UnknownErrorMessage;
        RecognitionStatus CloudStatus = RecognitionStatus::UnspecifiedError;
        /// Slow failures, and fast answers, in a row.
        int SlowResponseCount = 0;
        int FastResponseCount = 0;
    };

    static constexpr Seconds resolveInterval = 1s;
    static constexpr std::chrono::milliseconds maxResolveTimeout = 20s;

    /// `session` is the vision rig. Without a path the cache lies in the data folder.
    explicit ImageCloudRecognizerController(SceneObject* session, bool useOfflineCache = true,
                                            QString offlineCachePath = {});

    /// The one on "3D", or none.
    [[nodiscard]] static ImageCloudRecognizerController* inScene();

    /// Switches recognition on, unless it is on.
    void StartAutoResolve();
    /// Switches recognition off; cards that are known already are still tracked.
    void StopResolve();

    /// Forgets every target, also in the offline cache.
    void ClearAll();

    /// None while recognition is off.
    [[nodiscard]] const std::optional<ResolveInfo>& progress() const { return resolveInfo; }
    [[nodiscard]] bool isResolving() const { return resolveOn; }
    [[nodiscard]] int cachedTargets() const { return cachedTargetCount; }

private:
    void onCreated() override;
    void onFirstFrame() override { StartAutoResolve(); }
    void onFrame() override { AutoResolve(); }
    void onDestroyed() override { destroyTargets(); }

    void AutoResolve();
    void noteRequestSent();
    void takeAnswer(const std::optional<RecognitionResult>& result, const QString& error);
    void adaptTimeout(ResolveInfo& info);

    [[nodiscard]] QStringList cachedFiles() const;
    void LoadCloudTarget(const ImageTarget& target);
    void LoadOfflineTarget(const QString& file);
    SceneObject& addTargetObject(const QString& uid);
    void LoadTargetIntoTracker(CardAnchor& controller);
    void destroyTargets();

    Weak<SceneObject> Session;
    bool UseOfflineCache;
    QString OfflineCachePath;

    Weak<CloudRecognizer> cloudRecognizer;
    Weak<ImageTracker> tracker;
    Weak<FollowCameraController> followCamera;

    std::vector<Weak<SceneObject>> targetObjs;
    QStringList loadedCloudTargetUids;
    int cachedTargetCount = 0;

    std::optional<ResolveInfo> resolveInfo;
    bool resolveOn = false;
    /// A card is in view.
    bool isTracking = false;
    /// The recogniser's time-out as it was configured.
    std::chrono::milliseconds minResolveTimeout{};
    /// Unlike `ResolveInfo::Running`, this outlasts switching recognition off and on.
    bool m_isRequestOpen = false;
};

} // namespace orbicard::inline ImageTracking_CloudRecognition
