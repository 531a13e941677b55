#include "frame/PermissionsState.h"

#include "platform/device/Device.h"

namespace orbicard {
namespace {

PermissionState request(const QString& permission)
{
    switch (Device::current().permissions().request("android.permission." + permission)) {
    case Permissions::Answer::Granted:
        return PermissionState::Allow;
    case Permissions::Answer::DeniedForNow:
        return PermissionState::WaitAsk;
    case Permissions::Answer::Denied:
        break;
    }
    return PermissionState::NotAllow;
}

} // namespace

PermissionState PermissionsState::GetMicrophonePermissionState()
{
    return request("RECORD_AUDIO");
}

PermissionState PermissionsState::GetCameraPermissionState()
{
    return request("CAMERA");
}

PermissionState PermissionsState::GetWritePhotoPermissionState()
{
    return request("WRITE_EXTERNAL_STORAGE");
}

PermissionState PermissionsState::GetReadPhotoPermissionState()
{
    return request("READ_EXTERNAL_STORAGE");
}

void PermissionsState::OpenAppSettings()
{
    Device::current().permissions().openAppSettings();
}

} // namespace orbicard
