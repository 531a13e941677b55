#pragma once

#include "ar/Current.h"
#include "ar/behaviours/ContentComponents.h"
#include "ar/viewer/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/SoundSource.h"
#include "support/LoopFixture.h"
#include "support/SpaceMatchers.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"
#include "support/device/TestDevice.h"

namespace orbicard {

/// A model on a card, with no camera or service behind it. Change `glb`, then `show` it.
class ContentFixture : public LoopFixture {
protected:
    ContentFixture()
    {
        registerContentComponents();
        Current::TrackerType = TargetTrackerType::AtTarget;
        Current::ResourceCate = "AR_MODEL";
        card.setLocalPosition({0, 0, 2});

        // The two narrations and the intro all have a sound that outlasts the test.
        const QString sound = QString::number(glb.addSound(silentMp3()));
        for (const char* node : {"2", "3", "4"})
            setComponents(node, R"({"type": "SoundSource", "sound": )" + sound + '}');
    }

    void setComponents(const QString& node, const QString& json)
    {
        glb.set("nodes/" + node + "/extras", R"({"components": [)" + json + "]}");
    }

    /// Makes the content and runs its first frame.
    void show()
    {
        content = &Content::instantiate(Bundle::parse(glb.bytes()), card);
        Current::TrackerObject = content;
        step();
    }

    [[nodiscard]] SceneObject& at(QStringView path) const { return *content->find(path); }
    [[nodiscard]] bool sounds(QStringView path) const
    {
        return at(path).component<SoundSource>()->isPlaying();
    }

    TestDevice device;
    Scene scene;
    SceneObject& card = scene.create("card");
    GlbBuilder glb = flagBundle();
    Weak<SceneObject> content;
};

} // namespace orbicard
