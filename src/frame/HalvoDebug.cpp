/*
 * Sends three log levels through one function, which checks the switch and adds the context's
 * name.
 */
#include "frame/HalvoDebug.h"

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/SceneObject.h"

namespace orbicard {
namespace {

using Level = Log::Level;

// The callback puts the switch back to its initial value.
const ProcessState resetOnRestart([] { HalvoDebug::EnableLog = true; });

void write(Level level, const QString& message, const SceneObject* context)
{
    // The context is touched only while logging is on; without one, the line carries an empty
    // name.
    if (HalvoDebug::EnableLog)
        Log::write({level, message, context ? context->name() : QString()});
}

} // namespace

void HalvoDebug::Log(const QString& message, const SceneObject* context)
{
    write(Level::Info, message, context);
}

void HalvoDebug::LogWarning(const QString& message, const SceneObject* context)
{
    write(Level::Warning, message, context);
}

void HalvoDebug::LogError(const QString& message, const SceneObject* context)
{
    write(Level::Error, message, context);
}

} // namespace orbicard
