#pragma once

#include "api/wire/Fields.h"

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// The answer of the update check.
struct AppUpdateInfo {
    bool shouldUpdate = false;
    QString newVersion;
    /// Release notes, with "/n" for each line break.
    QString newUpdateText;
    QString newUpdateLink;

    ORBICARD_WIRE_FIELDS(shouldUpdate, newVersion, newUpdateText, newUpdateLink)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
