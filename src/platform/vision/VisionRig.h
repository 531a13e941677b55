#pragma once

#include "platform/vision/CameraFeed.h"
#include "platform/vision/ImageTracker.h"
#include "platform/vision/Recognition.h"

namespace orbicard {

class SceneObject;

struct VisionSettings {
    /// The app's is `[sources] { return findCameras(sources); }`.
    std::function<CameraFeeds()> findFeeds;
    RecognitionSettings recognition;
    ImageTracker::Mode trackerMode = ImageTracker::Mode::Threaded;
};

/// Adds the object "Vision" with three children: "VideoCameraDevice" with the `CameraSource`,
/// switched off, "ImageTracker" and "CloudRecognizer" with the components of those names.
SceneObject& addVisionRig(SceneObject& parent, VisionSettings settings);

} // namespace orbicard
