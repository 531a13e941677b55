/*
 * Drives the scene from three phases of the frame loop. Fixed steps and updates run the
 * components' hooks, while the destruction phase removes objects and builds a newly loaded scene.
 * `load` and an object's `destroy` only leave a request for that phase, so a hook may call them
 * without pulling objects out from under the running loop.
 */
#include "platform/scene/Scene.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/scene/ViewCamera.h"

namespace orbicard {

Scene::Scene() : m_root(new SceneObject({}, nullptr, true))
{
    using Phase = FrameLoop::Phase;
    FrameLoop& loop = FrameLoop::current();
    loop.on(Phase::FixedStep).add({this, [this] { runComponents(&Component::onFixedStep); }});
    loop.on(Phase::Update).add({this, [this] { runComponents(&Component::onFrame); }});
    loop.on(Phase::Destruction).add({this, &Scene::finishFrame});

    SceneObject& cameraObject = create("MainCamera");
    m_mainCamera = &cameraObject.addComponent<ViewCamera>();
    keepAcrossLoads(cameraObject);
}

Scene::~Scene()
{
    clear();
}

void Scene::clear()
{
    // The constructor makes the main camera first, so it is child 0, where this stops.
    while (m_root->childCount() > 1)
        m_root->child(m_root->childCount() - 1)->destroyNow();
}

SceneObject& Scene::create(QString name, bool active)
{
    return m_root->addChild(std::move(name), active);
}

void Scene::define(const QString& name, std::function<void(Scene&)> build)
{
    m_definitions[name] = std::move(build);
}

void Scene::load(const QString& name)
{
    if (const auto found = m_definitions.find(name); found != m_definitions.end())
        m_pendingLoad = found->second;
    else
        Log::error("There is no scene named \"" + name + "\".");
}

void Scene::keepAcrossLoads(SceneObject& object)
{
    m_kept.emplace_back(&object);
}

void Scene::runComponents(void (Component::*hook)())
{
    // By index: hooks add components.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (Component* component = m_components[i])
            component->beginIfNew();
    }
    // A component that a hook adds now is reached too, but it has missed the pass above, so the
    // test of `m_hasBegun` holds its hook back.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* component = m_components[i];
        if (component && component->m_isRunning && component->m_hasBegun)
            (component->*hook)();
    }
}

void Scene::finishFrame()
{
    // Taken out first, so that a `load` called while objects are destroyed or built stays pending
    // for the next frame.
    const auto build = std::exchange(m_pendingLoad, nullptr);
    if (build) {
        for (SceneObject* object : m_root->children()) {
            if (std::ranges::find(m_kept, object, &Weak<SceneObject>::get) == m_kept.end())
                object->destroy();
        }
    }
    destroyDoomed();
    if (build)
        build(*this);
}

void Scene::destroyDoomed()
{
    // Destroying one object may doom others.
    while (!m_doomed.empty()) {
        // The list is swapped out because `destroyNow` may add to `m_doomed` meanwhile. An object
        // listed twice, or gone with its parent, is an empty `Weak` by then and is passed over.
        for (const Weak<SceneObject>& object : std::exchange(m_doomed, {})) {
            if (object)
                object->destroyNow();
        }
        std::erase_if(m_components, [](const Weak<Component>& component) { return !component; });
    }
}

} // namespace orbicard
