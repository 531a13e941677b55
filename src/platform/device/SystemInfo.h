#pragma once

#include "platform/device/DeviceFacts.h"

namespace orbicard {

/// What can be asked about the device and its connection.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    /// Any thread.
    [[nodiscard]] virtual DeviceFacts facts() const = 0;
    /// False only when the device is known to have no connection.
    [[nodiscard]] virtual bool isNetworkReachable() const = 0;
};

} // namespace orbicard
