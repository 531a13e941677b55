/*
 * Gives vision tests a scene, a test camera and, once build() has run, a rig made from their own
 * settings. part() and source() search below that rig, which is null until then, so build() has to
 * come first.
 */
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/vision/CameraSource.h"
#include "support/LoopFixture.h"
#include "support/vision/CardArt.h"
#include "support/vision/TestCamera.h"

namespace orbicard {

/// A scene for a vision rig, and a camera to put in it.
class VisionFixture : public LoopFixture {
protected:
    void build(VisionSettings settings)
    {
        rig = &addVisionRig(scene.create("3D"), std::move(settings));
    }

    template <class T>
    T& part() const
    {
        return *rig->componentBelow<T>();
    }
    CameraSource& source() const { return part<CameraSource>(); }
    const QImage& backdrop() const { return scene.mainCamera().backdrop(); }

    const std::shared_ptr<TestCamera> camera = std::make_shared<TestCamera>();
    Scene scene;
    SceneObject* rig = nullptr;
};

} // namespace orbicard
