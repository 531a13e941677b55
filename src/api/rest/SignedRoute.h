#pragma once

#include "platform/net/HttpHeaders.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// A route with the headers that belong to one request alone: its timestamp and its signature.
struct SignedRoute {
    QString path;
    HttpHeaders headers;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
