#pragma once

#include <QString>

namespace orbicard {

/// The rights that a user grants the app while it runs.
class Permissions {
public:
    enum class Answer { Granted, Denied, DeniedForNow };

    virtual ~Permissions() = default;

    /// Asks the user unless the permission, such as "android.permission.CAMERA", is granted.
    virtual Answer request(const QString& permission) = 0;
    /// Takes the user to where a refusal can be undone.
    virtual void openAppSettings() = 0;
};

} // namespace orbicard
