#pragma once

#include <QString>

namespace orbicard {

/// Switches between scenes, by way of the loading scene.
class ArUtils {
public:
    /// Notes `name` as the scene to go to, and loads the loading scene.
    static void ChangeSence(const QString& name);
    /// Only notes it.
    static void IsInforScreen(const QString& name);
};

} // namespace orbicard
