#pragma once

#include <map>
#include <string>

namespace orbicard::demo {

/// One HTTP request as the demo service received it. Texts are the UTF-8 bytes of the wire.
struct ServedRequest {
    std::string method;
    std::string target; ///< Path and query, exactly as sent.
    std::string path;   ///< Without the query, and unescaped.
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers; ///< Names are in lower case.
    std::string body;

    /// The value of a header, whatever the case of `name`; empty when it was not sent.
    [[nodiscard]] std::string header(const std::string& name) const;
    /// The value of a query parameter; empty when it was not sent.
    [[nodiscard]] std::string parameter(const std::string& name) const;
};

} // namespace orbicard::demo
