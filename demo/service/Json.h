#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace orbicard::demo {

using Json = nlohmann::json;

/// Compact JSON. Bytes that are not UTF-8, which a request can bring in, are replaced.
std::string toText(const Json& value);

/// The text under `key`; empty when `object` is no object or holds anything else there.
std::string textAt(const Json& object, const char* key);

} // namespace orbicard::demo
