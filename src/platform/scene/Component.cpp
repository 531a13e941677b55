/*
 * Drives a component through its life by flags, each set before the hook that it guards is called,
 * so that a hook which calls back in does not run twice.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace orbicard {

void Component::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    updateRunning();
}

void Component::create()
{
    if (m_isCreated || m_isFinished || !m_object->isActiveInScene())
        return;
    m_isCreated = true;
    Scene::current().enlist(*this);
    onCreated();
}

void Component::updateRunning()
{
    const bool runs = m_isCreated && !m_isFinished && m_isEnabled && m_object->isActiveInScene();
    if (std::exchange(m_isRunning, runs) == runs)
        return;
    if (runs)
        onResumed();
    else
        onSuspended();
}

void Component::beginIfNew()
{
    if (m_isRunning && !std::exchange(m_hasBegun, true))
        onFirstFrame();
}

void Component::finish()
{
    if (std::exchange(m_isFinished, true))
        return;
    // m_isFinished is set by now, so a running component is suspended here, before onDestroyed.
    updateRunning();
    if (m_isCreated)
        onDestroyed();
    stopRoutines();
}

} // namespace orbicard
