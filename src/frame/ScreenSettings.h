#pragma once

#include "platform/core/ProcessState.h"

#include <QString>

namespace orbicard {

/// The settings that screens read; the app fills them in before it starts.
/// A host is an address without a path, such as "https://example.com", or empty when not set.
struct ScreenSettings {
    static inline QString& analyticsAppId = ProcessState::variable<QString>();
    /// Serves the user agreement and the help page.
    static inline QString& shortLinkHost = ProcessState::variable<QString>();
    /// The national ICP-filing lookup site.
    static inline QString& icpHost = ProcessState::variable<QString>();
};

} // namespace orbicard
