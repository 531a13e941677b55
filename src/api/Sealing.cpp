/*
 * Seals and opens byte arrays with one cipher routine that runs in either direction. Sealing draws
 * a nonce, encrypts a copy of the text and joins nonce, cipher text and tag; opening cuts the same
 * three parts out by their fixed lengths and checks the tag. A failure at any step gives an empty
 * result and no partial text.
 */
#include "api/Sealing.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace orbicard {
namespace {

constexpr int nonceBytes = 12;
// Nonce and tag add 28 bytes: 100 bytes of text become 128 sealed ones.
constexpr int tagBytes = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

/// Runs the cipher over `text` in place. Encrypting fills `tag`; decrypting checks it.
bool crypt(Direction direction, QByteArray key, QByteArray nonce, QByteArray& text, QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int size = 0;
    // The order of this chain matters. The key's length is checked first, because OpenSSL reads a
    // full key from the bare pointer. When decrypting, the tag must be set before the final call,
    // which verifies it; when encrypting, it exists only after that call. On a failed check `text`
    // has already been overwritten, so callers must discard it.
    return cipher && key.size() == EVP_CIPHER_get_key_length(EVP_aes_256_gcm()) &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                             encrypts) == 1 &&
           EVP_CipherUpdate(cipher, bytesOf(text), &size, bytesOf(text), int(text.size())) == 1 &&
           (encrypts ||
            EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagBytes, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + size, &size) == 1 &&
           (!encrypts ||
            EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagBytes, tag.data()) == 1);
}

} // namespace

std::optional<QByteArray> seal(const QByteArray& plain, const QByteArray& key)
{
    QByteArray nonce(nonceBytes, 0);
    QByteArray text = plain;
    QByteArray tag(tagBytes, 0);
    // Every call needs a fresh nonce, since GCM loses its protection when one repeats under the
    // same key.
    if (RAND_bytes(bytesOf(nonce), nonceBytes) != 1 ||
        !crypt(Direction::Encrypt, key, nonce, text, tag))
        return std::nullopt;
    return nonce + text + tag;
}

std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& key)
{
    // Guards the cuts below, as `chopped` must not remove more than there is. Exactly 28 bytes
    // pass and stand for an empty text.
    if (sealed.size() < nonceBytes + tagBytes)
        return std::nullopt;
    QByteArray text = sealed.mid(nonceBytes).chopped(tagBytes);
    QByteArray tag = sealed.right(tagBytes);
    if (!crypt(Direction::Decrypt, key, sealed.left(nonceBytes), text, tag))
        return std::nullopt;
    return text;
}

} // namespace orbicard
