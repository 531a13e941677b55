#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace orbicard::Brisma::inline Utility {

/// Pinyin of the first level of GB2312, whose 3755 characters are ordered by their reading.
class Public {
public:
    static constexpr std::size_t syllableCount = 396;

    /// The syllables, in the order of their codes.
    static const std::array<std::string_view, syllableCount> pyName;
    /// The GB2312 code of each syllable's first character, minus 65536.
    static const std::array<int, syllableCount> pyValue;

    /// The initial of the first character's reading, or "*" when it is not of the first level.
    static QString GetPYChar(const QString& c);

    /// The text with each character of the first level, and 圳, spelled as a capitalised syllable
    /// without its tone. All other characters stay as they are.
    static QString ConvertE(const QString& hzString);
};

} // namespace orbicard::Brisma::inline Utility
