#pragma once

#include "platform/device/Device.h"

#include <memory>

namespace orbicard {

struct DesktopOptions {
    /// Empty: the user's standard place for the app's data.
    QString dataFolder;
    /// Empty: the user's pictures folder.
    QString pictureFolder;
    QString launchUrl;
    RuntimePlatform platform = RuntimePlatform::Linux;
};

/// Makes the device of a desktop session; Qt's application object must exist. While the device
/// lives, SIGTERM and SIGINT quit the app as `Device::quit` does.
///
/// One app runs on a data folder at a time. When another already does, it is handed the launch
/// link and the result is null. Throws `std::runtime_error`, with a line for the user, when the
/// folder cannot be used or the other app does not answer.
std::unique_ptr<Device> openDesktopDevice(const DesktopOptions& options);

} // namespace orbicard
