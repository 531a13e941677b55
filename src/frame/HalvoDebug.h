#pragma once

#include <QString>

#include <atomic>

namespace orbicard {

class SceneObject;

/// The app's switchable log: while `EnableLog` is set, lines go unchanged to the platform's log.
/// Any thread may log; a `context`, the object that a line is about, is for the main thread.
class HalvoDebug {
public:
    static inline std::atomic<bool> EnableLog = true;

    static void Log(const QString& message, const SceneObject* context = nullptr);
    static void LogWarning(const QString& message, const SceneObject* context = nullptr);
    static void LogError(const QString& message, const SceneObject* context = nullptr);
};

/// How log lines spell a flag.
[[nodiscard]] inline QString flagText(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace orbicard
