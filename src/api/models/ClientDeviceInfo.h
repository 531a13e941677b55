#pragma once

#include "api/wire/Fields.h"

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// The device as the header "X-CLIENT-INFO" describes it.
struct ClientDeviceInfo {
    /// Gathers the facts of the running device; throws when there is none.
    ClientDeviceInfo();

    QString operatingSystem;
    /// Both sizes are in megabytes.
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    QString graphicsDeviceName;
    int graphicsShaderLevel = 0;
    bool supportsShadows = false;
    /// Always empty: the backend gets no identifier of the device.
    QString deviceUniqueIdentifier = "";
    QString deviceName;
    QString deviceModel;
    int graphicsDeviceID = 0;
    QString batterStatus;
    float batteryLevel = 0;
    QString deviceType;
    QString appVersion;
    /// An English word, such as "ChineseSimplified".
    QString systemLanguage;

    ORBICARD_WIRE_FIELDS(operatingSystem, systemMemorySize, graphicsMemorySize, graphicsDeviceName,
                         graphicsShaderLevel, supportsShadows, deviceUniqueIdentifier, deviceName,
                         deviceModel, graphicsDeviceID, batterStatus, batteryLevel, deviceType,
                         appVersion, systemLanguage)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
