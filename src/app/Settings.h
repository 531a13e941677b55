#pragma once

#include "platform/device/RuntimePlatform.h"

#include <QString>

#include <chrono>
#include <stdexcept>

namespace orbicard {

/// The settings file or the command line is wrong; the message is one line for the user.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What the settings file says. Only `api` and `recognition` must be there.
struct Settings {
    struct Backend {
        QString baseUrl;
        QString appKey;
        QString appSecret;
    };

    Backend api;
    /// A PEM file of authorities to trust besides the system's; may be empty.
    QString caFile;

    QString recognitionUrl;
    QString recognitionKey;
    std::chrono::milliseconds recognitionTimeout{3000};

    QString analyticsAppId;
    QString shortLinkHost;
    QString icpHost;
    Backend vendorService;
    /// Initialisation vectors of the utility library's string ciphers.
    QByteArray aesVector;
    QByteArray desVector;
    RuntimePlatform platform = RuntimePlatform::Linux;

    /// Throws `SettingsError`, naming the file and the key at fault but never a value.
    [[nodiscard]] static Settings load(const QString& path);
};

} // namespace orbicard
