#pragma once

#include "platform/device/SystemInfo.h"

namespace orbicard {

/// Reads the facts that Linux publishes about the machine. What it does not tell stays unknown.
class DesktopSystemInfo final : public SystemInfo {
public:
    /// `deviceClasses` is the folder in which the kernel lists devices by their class.
    explicit DesktopSystemInfo(QString deviceClasses = "/sys/class");

    DeviceFacts facts() const override;
    bool isNetworkReachable() const override;

private:
    void addGraphics(DeviceFacts& facts) const;
    void addBattery(DeviceFacts& facts) const;

    QString m_deviceClasses;
};

} // namespace orbicard
