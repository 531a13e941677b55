#pragma once

#include <QTemporaryDir>

#include <memory>

struct ssl_ctx_st;

namespace orbicard {

/// What a server needs to speak TLS under one name.
using TlsIdentity = std::shared_ptr<ssl_ctx_st>;

/// A certificate authority made on the spot, which nothing trusts until it is given `caFile()`.
class TestAuthority {
public:
    TestAuthority();
    ~TestAuthority();

    [[nodiscard]] QString caFile() const { return m_folder.filePath("authority.pem"); }
    /// `name` is an alternative name such as "IP:127.0.0.1" or "DNS:example.test".
    [[nodiscard]] TlsIdentity issue(const char* name = "IP:127.0.0.1") const;

private:
    struct Credentials;

    QTemporaryDir m_folder;
    std::unique_ptr<Credentials> m_root;
};

} // namespace orbicard
