#include "util/Public.h"

#include "util/detail/Gbk.h"
#include "util/detail/Texts.h"

#include <algorithm>

namespace orbicard::Brisma::inline Utility {

namespace {

/// The syllable of a character of the first level; empty for any other.
QLatin1String syllableOf(QChar character)
{
    constexpr int lastCode = 0xD7F9;
    // GBK fills the gaps between GB2312's rows, below this second byte, in no phonetic order.
    constexpr int firstCell = 0xA1;

    const QByteArray bytes = toGbk(QStringView(&character, 1));
    if (bytes.size() < 2)
        return {};
    const int cell = static_cast<uchar>(bytes[1]);
    const int code = static_cast<uchar>(bytes[0]) * 256 + cell;
    const auto rowsBelow =
        std::ranges::upper_bound(Public::pyValue, code - 65536) - Public::pyValue.begin();
    if (rowsBelow == 0 || code > lastCode || cell < firstCell)
        return {};
    const std::string_view name = Public::pyName[rowsBelow - 1];
    return QLatin1String(name.data(), std::ssize(name));
}

} // namespace

QString Public::GetPYChar(const QString& c)
{
    const QLatin1String syllable = required(c).isEmpty() ? QLatin1String() : syllableOf(c.front());
    return syllable.isEmpty() ? QString("*") : QString(syllable.first(1));
}

QString Public::ConvertE(const QString& hzString)
{
    QString spelled = "";
    for (const QChar character : required(hzString)) {
        // 圳 is of the second level, but too common in addresses to leave out.
        if (character == u'圳')
            spelled += "Zhen";
        else if (const QLatin1String syllable = syllableOf(character); !syllable.isEmpty())
            spelled += syllable;
        else
            spelled += character;
    }
    return spelled;
}

} // namespace orbicard::Brisma::inline Utility
