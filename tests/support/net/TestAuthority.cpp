/*
 * Makes a self-signed root certificate and signs server certificates with it, so tests can run
 * real TLS handshakes. The root is written to a PEM file for clients to load, while its key stays
 * in memory. Each issued identity is a server context with a new key.
 */
#include "support/net/TestAuthority.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace orbicard {

/// A fresh key and its certificate, valid for a day either side of now.
struct TestAuthority::Credentials {
    std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                  EVP_PKEY_free};
    std::shared_ptr<X509> certificate{X509_new(), X509_free};

    Credentials(const char* subject, int extensionId, const char* extension,
                const Credentials* issuer)
    {
        constexpr long secondsPerDay = 24 * 60 * 60;
        // Without an issuer the certificate signs itself, which works because the key and
        // certificate members are made before this body runs.
        const Credentials& signer = issuer ? *issuer : *this;
        X509* made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(made), issuer ? 2 : 1);
        X509_gmtime_adj(X509_getm_notBefore(made), -secondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(made), secondsPerDay);
        X509_set_pubkey(made, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
        // For the root this copies its own subject, so the subject must be set first.
        X509_set_issuer_name(made, X509_get_subject_name(signer.certificate.get()));
        X509_EXTENSION* added = X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extension);
        X509_add_ext(made, added, -1);
        // Adding the extension copied it, so this one is still ours to free.
        X509_EXTENSION_free(added);
        // Comes last, because the signature covers everything set above.
        X509_sign(made, signer.key.get(), EVP_sha256());
    }
};

TestAuthority::TestAuthority()
    : m_root(std::make_unique<Credentials>("Test authority", NID_basic_constraints,
                                           "critical,CA:TRUE", nullptr))
{
    // Freed at the end of the constructor, which flushes and closes the file before anyone can ask
    // for it.
    const std::shared_ptr<BIO> file(BIO_new_file(qPrintable(caFile()), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), m_root->certificate.get());
}

// Defined here because destroying `m_root` needs the complete `Credentials`.
TestAuthority::~TestAuthority() = default;

TlsIdentity TestAuthority::issue(const char* name) const
{
    const Credentials server("Test server", NID_subject_alt_name, name, m_root.get());
    TlsIdentity identity(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes its own references, so `server` may end with this function.
    SSL_CTX_use_certificate(identity.get(), server.certificate.get());
    SSL_CTX_use_PrivateKey(identity.get(), server.key.get());
    return identity;
}

} // namespace orbicard
