#pragma once

#include <QString>

#include <optional>

namespace orbicard {

/// What the app runs on. It is a value rather than a build switch, so that every platform's
/// branches are compiled and tested everywhere.
enum class RuntimePlatform { Linux, Windows, WindowsEditor, MacOS, MacOSEditor, Android, IPhone };

/// The platform whose enumerator is spelled `name`, in any letter case.
std::optional<RuntimePlatform> runtimePlatformNamed(const QString& name);

} // namespace orbicard
