/*
 * Checks digests, ciphers and scramblers against fixed results and against each other. The cipher
 * tests share the static `Keys` of both helpers, which the fixture sets anew for each test, so one
 * test may change them without harming the next. Encryption is expected to throw on bad input,
 * while decryption answers with an empty text.
 */
#include "support/LoopFixture.h"
#include "util/AESHelper.h"
#include "util/Cases.h"
#include "util/DESHelper.h"
#include "util/EncryptHelper.h"
#include "util/GHttp.h"
#include "util/Md5Operation.h"
#include "util/Utils.h"

namespace orbicard::Brisma {
namespace {

// The expected values are those of the openssl command: md5, sha256, and enc with -aes-256-cbc or
// the legacy provider's -des-cbc, the key "secret" padded with blanks, and the vectors below.
class Ciphers : public LoopFixture {
protected:
    Ciphers()
    {
        // These are the initial vectors, one block long: 16 characters for AES and 8 for DES.
        AESHelper::Keys = "0123456789ABCDEF";
        DESHelper::Keys = "12345678";
    }
};

TEST(Digests, AgreeWithOpenssl)
{
    // The form of the text is part of the result: `MD5` and `GetMD5Hash` give lower-case hex,
    // `Md5StringEncrypt` upper-case hex and `SHA256` base64.
    expectTexts({
        {Utils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e"},
        {GHttp::GetMD5Hash("数字青岚"), "afb8640f9343c9938af0df6945a4381b"},
        {Md5Operation::Md5StringEncrypt("abc"), "900150983CD24FB0D6963F7D28E17F72"},
        {Utils::SHA256("数字青岚"), "NijRF1yMX3Nfp3xEE/klsXSqRalsv0CAfP7w44GLCk8="},
    });
    EXPECT_THROW(Utils::MD5(absent), std::invalid_argument);
}

TEST_F(Ciphers, AgreeWithOpensslBothWays)
{
    const std::array<QString, 3> cases[] = {
        {"", "dPojBYlmRwX1pvxfnJk82g==", "7XkPZ9CtoME="},
        {"Orbicard 数字青岚",
         "QC/qzJqzLZavfpyypUY1DQconI0KahhqQm/d+Yflp7o=", "7UQ31uCxAKiKec8FC4howrqZm3HD1sSr"},
        {"0123456789abcdef",
         "CBHohefrYiYHKHEg7GWYNC3q/zXxtLu+y+kpgSuJgxI=", "xPR/6fMTwDhM6ZZ2P4Dy/kUs51cQBQoC"},
    };
    for (const auto& [plain, aes, des] : cases) {
        // A short key is padded with blanks and a long one cut, at 32 characters for AES and 8 for
        // DES. Hence "secret" and its padded forms with "ignored" behind must give the same
        // result.
        expectTexts({
            {AESHelper::Encrypt(plain, "secret"), aes},
            {AESHelper::Encrypt(plain, QString("secret").leftJustified(32) + "ignored"), aes},
            {AESHelper::Decrypt(aes, "secret"), plain},
            {DESHelper::Encrypt(plain, "secret  ignored"), des},
            {DESHelper::Decrypt(des, "secret"), plain},
        });
    }
    // Text decoders often drop a leading byte order mark, so this makes sure that it survives the
    // round trip.
    const QString marked = QChar(QChar::ByteOrderMark) + QString("text");
    EXPECT_EQ(AESHelper::Decrypt(AESHelper::Encrypt(marked, ""), ""), marked);
}

TEST_F(Ciphers, EncryptRaisesWhereDecryptGivesAnEmptyText)
{
    const QString sealed = AESHelper::Encrypt("text", "secret");
    // "AAAA" is valid base64 but holds three bytes, less than one block of either cipher.
    expectTexts({
        {AESHelper::Decrypt("not base64!", "secret"), ""},
        {AESHelper::Decrypt("AAAA", "secret"), ""},
        {AESHelper::Decrypt(absent, "secret"), ""},
        {AESHelper::Decrypt(sealed, "wrong"), ""},
        {AESHelper::Decrypt(sealed, "密钥"), ""},
        {DESHelper::Decrypt("AAAA", absent), ""},
    });
    EXPECT_THROW(DESHelper::Encrypt("text", "密钥"), std::invalid_argument);
    EXPECT_THROW(AESHelper::Encrypt(absent, "secret"), std::invalid_argument);
    // Comes last, because AES encryption fails from here on: five characters do not fill a block.
    AESHelper::Keys = "short";
    EXPECT_THROW(AESHelper::Encrypt("text", "secret"), std::invalid_argument);
}

TEST_F(Ciphers, AKeyCharacterThatGbkLacksIsRefusedRatherThanReadAsAQuestionMark)
{
    // An encoder that put question marks for unknown characters could turn 😀, which is two UTF-16
    // units, into this very key and open the text.
    const QString question = AESHelper::Encrypt("text", "??");
    for (const QString key : {"😀", "ő", "鿏", "a😀b"}) {
        EXPECT_THROW(AESHelper::Encrypt("text", key), std::invalid_argument) << key.toStdString();
        EXPECT_THROW(DESHelper::Encrypt("text", key), std::invalid_argument) << key.toStdString();
        EXPECT_EQ(AESHelper::Decrypt(question, key), "") << key.toStdString();
    }
    // Only the part of a key that the cipher uses must be whole.
    EXPECT_EQ(DESHelper::Encrypt("text", "secret  😀"), DESHelper::Encrypt("text", "secret"));
    // Shows that the text does open with its own key, so the empty results above come from the
    // refused keys.
    EXPECT_EQ(AESHelper::Decrypt(question, "??"), "text");
}

TEST(Scramblers, ShiftEveryUnitAndWrapAround)
{
    // The emoji takes two UTF-16 units and the lone surrogate is not valid text, so a detour
    // through UTF-8 would not bring it back.
    const QString text = "A中😀" + loneSurrogate;
    // `EnCryptStr` adds 8 to a unit, from A (0x41) to I (0x49). `StrEncrypt` adds 1 and `StrNcy`
    // takes 1 away, which wraps between 0xFFFF and 0.
    expectTexts({
        {EncryptHelper::EnCryptStr("Aa"), "Ii"},
        {EncryptHelper::DeCryptStr(EncryptHelper::EnCryptStr(text)), text},
        {Utils::StrEncrypt(QChar(0xFFFF)), QChar(0)},
        {Utils::StrNcy(QChar(0)), QChar(0xFFFF)},
        {Utils::StrEncrypt(""), ""},
    });
}

} // namespace
} // namespace orbicard::Brisma
