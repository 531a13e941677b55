#include "app/ArScene.h"

#include "ar/Current.h"
#include "ar/IOSScreenBrightnes.h"
#include "ar/behaviours/ContentComponents.h"
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "ar/viewer/FollowCameraController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/vision/VisionRig.h"
#include "screens/scan/preview/VRShowModelBundle.h"

#include <array>

namespace orbicard {
namespace {

/// Where content goes when its card leaves, in card widths from the camera. At 2 a card's width
/// fits even a narrow portrait screen. Bundles choose by index (docs/bundles.md).
constexpr std::array anchorPositions{
    QVector3D(0, -0.35F, 2),   // The foot of a standing model.
    QVector3D(0, 0, 2),        // The centre of flat content.
    QVector3D(0, -0.6F, 3.6F), // The foot of a model that is larger than its card.
};

constexpr float previewDepth = 2;

std::vector<Weak<SceneObject>> addAnchors(SceneObject& parent)
{
    std::vector<Weak<SceneObject>> anchors;
    for (const QVector3D position : anchorPositions) {
        SceneObject& anchor = parent.addChild("Anchor" + QString::number(anchors.size()));
        anchor.setLocalPosition(position);
        // Stands upright what stood on the card.
        anchor.setLocalEulerAngles({90, 0, 0});
        anchors.emplace_back(&anchor);
    }
    return anchors;
}

} // namespace

void buildArScene(Scene& scene, VisionSettings vision)
{
    registerContentComponents();
    scene.define(Current::LoadingSceneName, [](Scene&) {});

    // Components run in this order, so a card's pose is known before anything flies or is drawn.
    SceneObject& root = scene.create("3D");
    SceneObject& session = addVisionRig(root, std::move(vision));
    root.addComponent<FollowCameraController>(addAnchors(root));
    root.addComponent<ImageCloudRecognizerController>(&session);
    root.addComponent<IOSScreenBrightnes>();

    SceneObject& preview = root.addChild("ShowCamera");
    preview.addComponent<ViewCamera>(previewDepth, false);
    preview.addComponent<VRShowModelBundle>();
}

} // namespace orbicard
