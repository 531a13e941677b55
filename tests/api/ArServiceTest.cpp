/*
 * Checks that the camera lookup gives null before the scene has a vision rig, and the rig's camera
 * source afterwards.
 */
#include "api/ArService.h"
#include "platform/scene/Scene.h"
#include "platform/vision/CameraSource.h"
#include "platform/vision/VisionRig.h"
#include "support/LoopFixture.h"

namespace orbicard {
namespace {

using ArServiceTest = LoopFixture;

TEST_F(ArServiceTest, FindsTheCameraOnceTheSceneHasOne)
{
    Scene scene;
    SceneObject& stage = scene.create("3D");
    EXPECT_EQ(ArService::CameraDevice(), nullptr);

    // The rig reports no camera feeds, which shows that the lookup needs only the component.
    addVisionRig(stage, {.findFeeds = [] { return CameraFeeds(); }});
    ASSERT_NE(ArService::CameraDevice(), nullptr);
    EXPECT_EQ(ArService::CameraDevice(), stage.componentBelow<CameraSource>());
}

} // namespace
} // namespace orbicard
