#pragma once

#include "platform/core/ProcessState.h"
#include "platform/scene/Scene.h"

namespace orbicard::inline Plover::inline Tools {

/// Base of a component that exists once in the scene and is created on first use, on an object
/// named `T::typeName` under "Singletion". It does not outlive a scene load. Main thread only.
template <class T>
class ComponentSingleton : public Component {
public:
    static inline bool& s_bEnableAutoCreate = ProcessState::variable(true);

    /// None only when there is no such component and `s_bEnableAutoCreate` is off.
    [[nodiscard]] static T* Instance()
    {
        if (!existing() && s_bEnableAutoCreate) {
            Scene& scene = Scene::current();
            SceneObject* holder = scene.find(u"Singletion");
            if (!holder)
                holder = &scene.create("Singletion");
            s_pInstance = &holder->addChild(T::typeName).template addComponent<T>();
        }
        return s_pInstance;
    }

    /// As `Instance`, but it never creates.
    [[nodiscard]] static T* existing()
    {
        if (!s_pInstance && Scene::exists())
            s_pInstance = Scene::current().root().componentBelow<T>();
        return s_pInstance;
    }

    virtual void Initial() {}

private:
    static inline Weak<T> s_pInstance;
};

} // namespace orbicard::inline Plover::inline Tools
