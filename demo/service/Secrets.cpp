/*
 * Draws random text from a given alphabet, and hashes and compares secret text.
 */
#include "demo/service/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace orbicard::demo {
namespace {

constexpr std::string_view digits = "0123456789";

std::string randomText(std::string_view alphabet, int length)
{
    std::string text(length, '\0');
    // `bounded(n)` gives 0 to n - 1, so each index is valid as long as the alphabet is not empty.
    for (char& letter : text)
        letter = alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return text;
}

} // namespace

std::string randomDigits(int count)
{
    return randomText(digits, count);
}

bool isDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of(digits) == std::string::npos;
}

std::string randomWord(int length)
{
    return randomText("abcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::string fingerprint(const std::string& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toStdString();
}

bool matchesSecret(const std::string& guess, const std::string& secret)
{
    // Both hashes have 64 characters whatever the length of the inputs, and a nearly right guess
    // hashes to something quite different, so the place of the first mismatch tells nothing
    // useful.
    return fingerprint(guess) == fingerprint(secret);
}

} // namespace orbicard::demo
