/*
 * Turns a text into encrypted Base64 and back. Both directions run through transform, which checks
 * the vector and the input's length, takes the key from keyBytes and runs OpenSSL over the whole
 * input at once. encrypt lets the exceptions of those steps through, while decrypt turns them into
 * an empty text.
 */
#include "util/detail/StringCipher.h"

#include "util/Utils.h"
#include "util/detail/Texts.h"

#include <QStringDecoder>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

namespace {

const uchar* raw(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

} // namespace

// keyLength counts the characters that a text key supplies, which may be fewer than the bytes of
// the cipher's own key. The vector's length is checked only in transform.
StringCipher::StringCipher(const EVP_CIPHER* algorithm, int keyLength, QByteArray vector)
    : m_algorithm(algorithm), m_keyLength(keyLength), m_vector(std::move(vector))
{
}

StringCipher StringCipher::aes(QByteArray vector)
{
    return {EVP_aes_256_cbc(), 32, std::move(vector)};
}

StringCipher StringCipher::des(QByteArray vector)
{
    // OpenSSL's default provider lacks single DES. Triple DES with one key three times equals it.
    return {EVP_des_ede3_cbc(), 8, std::move(vector)};
}

QString StringCipher::encrypt(const QString& plain, const QString& key) const
{
    return QString::fromLatin1(
        transform(required(plain).toUtf8(), key, Direction::Encrypt).toBase64());
}

QString StringCipher::decrypt(const QString& base64, const QString& key) const
{
    // Line breaks and spaces are dropped first. Any other foreign character, which the decoder
    // would skip by default, makes the whole input fail.
    const auto decoded = QByteArray::fromBase64Encoding(base64.simplified().remove(u' ').toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    using Flag = QStringDecoder::Flag;
    // Without ConvertInitialBom the decoder would swallow a U+FEFF that begins the text, and a
    // round trip would lose it.
    QStringDecoder utf8(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    try {
        return decoded ? present(utf8(transform(*decoded, key, Direction::Decrypt))) : "";
    } catch (const std::exception&) {
        return "";
    }
}

QByteArray StringCipher::keyBytes(const QString& key) const
{
    const QString cut = Utils::GetSubString(key, m_keyLength, "");
    const QByteArray bytes = cut.leftJustified(m_keyLength, u' ').toUtf8();
    // The cut goes through GBK, which writes "?" for a character that it lacks. Such a key would
    // silently be another, one that many keys share.
    if (bytes.size() != m_keyLength || !key.startsWith(cut))
        throw std::invalid_argument("A cipher key must be ASCII");
    // With des, "abc" is padded to 8 bytes and repeated 24 / 8 = 3 times; with aes, 32 / 32 leaves
    // one copy.
    return bytes.repeated(EVP_CIPHER_get_key_length(m_algorithm) / m_keyLength);
}

QByteArray StringCipher::transform(const QByteArray& input, const QString& key,
                                   Direction direction) const
{
    // OpenSSL gets the vector as a bare pointer and would read past the end of a short one.
    if (m_vector.size() != EVP_CIPHER_get_iv_length(m_algorithm))
        throw std::invalid_argument("The cipher's vector is not set or has the wrong length");
    if (input.size() > std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH)
        throw std::length_error("A text is too long for the cipher");

    const QByteArray secret = keyBytes(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds between one byte and a whole block: 16 bytes of input grow to 32 under AES.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(output.data());
    int body = 0;
    int lastBlock = 0;
    // Each step runs only if those before it worked. On decryption the final step checks the
    // padding, so a wrong key usually fails here.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), m_algorithm, nullptr, raw(secret), raw(m_vector),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &body, raw(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &lastBlock)) {
        // Left in the thread's queue, the error would be blamed on its next TLS call.
        ERR_clear_error();
        throw std::runtime_error("The cipher refused its input");
    }
    output.truncate(body + lastBlock);
    return output;
}

} // namespace orbicard::Brisma::inline Utility
