/*
 * Maps the device's answer to a permission request onto the app's own states. Each query passes
 * its Android permission name to one shared helper, which asks anew on every call and keeps no
 * result.
 */
#include "frame/PermissionsState.h"

#include "platform/device/Device.h"

namespace orbicard {
namespace {

PermissionState request(const QString& permission)
{
    switch (Device::current().permissions().request(permission)) {
    case Permissions::Answer::Granted:
        return PermissionState::Allow;
    case Permissions::Answer::DeniedForNow:
        return PermissionState::WaitAsk;
    case Permissions::Answer::Denied:
        // A final denial leaves the switch and becomes `NotAllow`. `UnnecessaryPlatform` is never
        // returned from here.
        break;
    }
    return PermissionState::NotAllow;
}

} // namespace

PermissionState PermissionsState::GetMicrophonePermissionState()
{
    return request("android.permission.RECORD_AUDIO");
}

PermissionState PermissionsState::GetCameraPermissionState()
{
    return request("android.permission.CAMERA");
}

PermissionState PermissionsState::GetWritePhotoPermissionState()
{
    return request("android.permission.WRITE_EXTERNAL_STORAGE");
}

PermissionState PermissionsState::GetReadPhotoPermissionState()
{
    return request("android.permission.READ_EXTERNAL_STORAGE");
}

void PermissionsState::OpenAppSettings()
{
    Device::current().permissions().openAppSettings();
}

} // namespace orbicard
