#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"

#include <QSize>

#include <functional>
#include <map>

namespace orbicard {

class ViewCamera;

/// All scene objects, driven by the frame loop. It runs without a window; the renderer mirrors it.
/// It also owns the `Input` service and the main camera. Main thread only.
class Scene : public Service<Scene>, public Tracked {
public:
    Scene();
    ~Scene();

    /// Makes an object at the top of the scene.
    SceneObject& create(QString name, bool active = true);

    /// The object at a path from the top, such as "3D/ShowCamera", active or not; or none.
    [[nodiscard]] SceneObject* find(QStringView path) const { return m_root->find(path); }

    /// The component of that type on the object at `path`, or none.
    template <class T>
    [[nodiscard]] T* componentAt(QStringView path) const
    {
        const SceneObject* object = find(path);
        return object ? object->component<T>() : nullptr;
    }

    /// Holds the top objects as its children, for walking or searching the whole scene.
    [[nodiscard]] SceneObject& root() const { return *m_root; }

    /// The camera that looks through the device's camera. It stays at the origin.
    [[nodiscard]] ViewCamera& mainCamera() const { return *m_mainCamera; }

    /// Size of the window in the pixels that `Input` reports.
    [[nodiscard]] QSize screenSize() const { return m_screenSize; }
    void setScreenSize(QSize size) { m_screenSize = size.expandedTo({1, 1}); }

    /// Names a set of objects that `load` can make.
    void define(const QString& name, std::function<void(Scene&)> build);

    /// At the end of the frame, replaces the top objects by those defined as `name`.
    /// An unknown name is logged and changes nothing.
    void load(const QString& name);

    /// Destroys everything but the main camera at once, newest first, since later objects may rely
    /// on earlier ones. Not for use from inside a frame.
    void clear();

    /// Lets a top object survive `load`.
    void keepAcrossLoads(SceneObject& object);

private:
    friend class Component;
    friend class SceneObject;

    void enlist(Component& component) { m_components.emplace_back(&component); }
    void destroyLater(SceneObject& object) { m_doomed.emplace_back(&object); }
    void runComponents(void (Component::*hook)());
    void finishFrame();
    void destroyDoomed();

    Input m_input;
    QSize m_screenSize{540, 960};
    std::unique_ptr<SceneObject> m_root;
    ViewCamera* m_mainCamera = nullptr;
    /// In the order of their creation, which is the order in which they run.
    std::vector<Weak<Component>> m_components;
    std::vector<Weak<SceneObject>> m_doomed;
    std::vector<Weak<SceneObject>> m_kept;
    std::map<QString, std::function<void(Scene&)>> m_definitions;
    std::function<void(Scene&)> m_pendingLoad;
};

} // namespace orbicard
