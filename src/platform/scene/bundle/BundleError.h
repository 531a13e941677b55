#pragma once

#include <stdexcept>
#include <string>

namespace orbicard {

/// A bundle is missing, damaged, or asks for more than is allowed.
class BundleError : public std::runtime_error {
public:
    explicit BundleError(const std::string& reason)
        : std::runtime_error("Cannot load the bundle: " + reason), m_reason(reason)
    {
    }

    /// What is wrong, such as "it needs the extension KHR_foo".
    [[nodiscard]] const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

} // namespace orbicard
