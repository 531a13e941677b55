#pragma once

#include "platform/core/RoutineRunner.h"
#include "platform/core/Tracked.h"

namespace orbicard {

class SceneObject;

/// A piece of behaviour or data that a scene object carries and owns. Main thread only.
///
/// A component is *running* while it is enabled and its object is active in the scene. `object()`
/// is not there yet in the constructor, which only takes editor values; start in `onCreated`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& object() const { return *m_object; }

    [[nodiscard]] bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isRunning() const { return m_isRunning; }

    /// The routine goes on whether or not the component is running, and ends with it.
    void startRoutine(Routine routine) { m_routines.start(std::move(routine)); }
    void stopRoutines() { m_routines.stopAll(); }

protected:
    Component() = default;
    explicit Component(bool enabled) : m_isEnabled(enabled) {}

    /// Once, as soon as the object is active in the scene, even if the component is disabled.
    virtual void onCreated() {}
    /// Each time the component begins and ceases to run.
    virtual void onResumed() {}
    virtual void onSuspended() {}
    /// Once, before the first `onFrame` or `onFixedStep`.
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    /// Once, if `onCreated` ran, while the object and its other components still exist.
    virtual void onDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;

    void create();
    void updateRunning();
    void beginIfNew();
    void finish();

    SceneObject* m_object = nullptr;
    RoutineRunner m_routines;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_hasBegun = false;
    bool m_isFinished = false;
};

} // namespace orbicard
