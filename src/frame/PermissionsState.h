#pragma once

namespace orbicard {

enum class PermissionState {
    NotAllow = 0,
    Allow = 1,
    /// Denied, but the user may be asked again.
    WaitAsk = 2,
    UnnecessaryPlatform = 3
};

/// The app's run-time permissions. A query asks the user unless the permission is granted already.
class PermissionsState {
public:
    static PermissionState GetMicrophonePermissionState();
    static PermissionState GetCameraPermissionState();
    static PermissionState GetWritePhotoPermissionState();
    static PermissionState GetReadPhotoPermissionState();

    /// Opens the system's settings page of the app.
    static void OpenAppSettings();
};

} // namespace orbicard
