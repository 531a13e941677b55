/*
 * Builds the vision objects under a parent. The camera component is made first because the tracker
 * and the recogniser are both given it; the feed finder and the recognition settings are moved out
 * of `settings` into their components.
 */
#include "platform/vision/VisionRig.h"

#include "platform/scene/SceneObject.h"
#include "platform/vision/CameraSource.h"
#include "platform/vision/CloudRecognizer.h"

namespace orbicard {

SceneObject& addVisionRig(SceneObject& parent, VisionSettings settings)
{
    SceneObject& rig = parent.addChild("Vision");
    auto& camera = rig.addChild("VideoCameraDevice")
                       .addComponent<CameraSource>(std::move(settings.findFeeds), false);
    rig.addChild("ImageTracker").addComponent<ImageTracker>(camera, settings.trackerMode);
    rig.addChild("CloudRecognizer")
        .addComponent<CloudRecognizer>(camera, std::move(settings.recognition));
    return rig;
}

} // namespace orbicard
