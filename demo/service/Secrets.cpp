#include "demo/service/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace orbicard::demo {
namespace {

std::string randomText(std::string_view alphabet, int length)
{
    std::string text(length, '\0');
    for (char& letter : text)
        letter = alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return text;
}

} // namespace

std::string randomDigits(int count)
{
    return randomText("0123456789", count);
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
    return fingerprint(guess) == fingerprint(secret);
}

} // namespace orbicard::demo
