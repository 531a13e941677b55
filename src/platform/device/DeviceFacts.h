#pragma once

#include <QLocale>
#include <QString>

namespace orbicard {

enum class BatteryState { Unknown, Charging, Discharging, NotCharging, Full };
enum class DeviceKind { Unknown, Handheld, Console, Desktop };

/// A snapshot of what the device tells about itself.
struct DeviceFacts {
    QString operatingSystem;
    int systemMemoryMegabytes = 0;

    QString graphicsName;
    int graphicsId = 0;
    /// 0 when the graphics device has no memory of its own or does not tell.
    int graphicsMemoryMegabytes = 0;
    /// The shading language's version times ten; 0 when unknown.
    int shaderLevel = 0;
    /// Megapixels a second; -1 when unknown.
    int pixelFillRate = -1;
    bool supportsShadows = false;
    bool supportsRenderTextures = false;

    /// The same at every start, and of no use to any other app.
    QString uniqueIdentifier;
    QString name;
    QString model;
    DeviceKind kind = DeviceKind::Unknown;

    BatteryState batteryState = BatteryState::Unknown;
    /// 0 to 1; -1 without a battery.
    float batteryLevel = -1;

    QString appVersion;
    QLocale locale = QLocale::c();
};

} // namespace orbicard
