/*
 * Looks a platform up by its name in a fixed table and gives none when no entry matches in full.
 */
#include "platform/device/RuntimePlatform.h"

#include <utility>

namespace orbicard {

std::optional<RuntimePlatform> runtimePlatformNamed(const QString& name)
{
    using enum RuntimePlatform;
    constexpr std::pair<const char*, RuntimePlatform> names[] = {
        {"linux", Linux},  {"windows", Windows},         {"windowseditor", WindowsEditor},
        {"macos", MacOS},  {"macoseditor", MacOSEditor}, {"android", Android},
        {"iphone", IPhone}};
    for (const auto& [text, platform] : names) {
        // Only the input is lowered, so the table's own spellings must stay in lower case.
        if (name.toLower() == text)
            return platform;
    }
    return std::nullopt;
}

} // namespace orbicard
