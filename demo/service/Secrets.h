#pragma once

#include <string>

namespace orbicard::demo {

/// Decimal digits from the system's secure generator.
std::string randomDigits(int count);
bool isDigits(const std::string& text);
/// Lower-case letters and digits from the system's secure generator.
std::string randomWord(int length);

/// The SHA-256 of `text` in hexadecimal.
std::string fingerprint(const std::string& text);

/// Compares in a time that does not tell how much of `guess` was right.
bool matchesSecret(const std::string& guess, const std::string& secret);

} // namespace orbicard::demo
