#pragma once

#include "platform/net/HttpResponse.h"

#include <chrono>

namespace orbicard::HttpTexture {

/// Downloads a web address and makes the calling thread wait for it, for 100 seconds at most.
///
/// Both calls throw `HttpError` when no whole answer arrives. An error status is an answer.
class HttpTexture {
public:
    std::chrono::milliseconds timeout = std::chrono::seconds(100);

    [[nodiscard]] HttpResponse Get(const QString& url) const;
    [[nodiscard]] QByteArray GetBytes(const QString& url) const { return Get(url).body; }
};

} // namespace orbicard::HttpTexture
