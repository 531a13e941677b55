#pragma once

#include "platform/core/ProcessState.h"

#include <QString>

namespace orbicard::Brisma::inline Configuration {

/// The settings of the vendor's app service. Set them once at start-up, before any call; from
/// then on any thread may read them.
class AppConfig {
public:
    /// The service knows the app by this text, trailing blank included.
    static inline const QString AppIdentifier = QStringLiteral("com.sarvek.orbicard ");
    static inline const QString AppVersion = QStringLiteral("1.0.1");

    /// 10 decimal digits.
    static inline QString& AppKey = ProcessState::variable<QString>();
    /// 32 lowercase hexadecimal digits. Never sent, only mixed into tokens.
    static inline QString& AppSecret = ProcessState::variable<QString>();
    /// An https address that ends in "/". While it is empty, every call gives none.
    static inline QString& ApiPostUrl = ProcessState::variable<QString>();
};

} // namespace orbicard::Brisma::inline Configuration
