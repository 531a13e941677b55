#include "util/Utils.h"
#include "util/detail/Gbk.h"
#include "util/detail/Texts.h"

namespace orbicard::Brisma::inline Utility {

namespace {

/// Kana, Hangul and symbols, most of which would not survive a trip through GBK.
bool isCutByCharacter(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= 0x0801 && code <= 0x4DFF) || (code >= 0xAC01 && code <= 0xD7A2);
}

bool endsOnLeadByte(QByteArrayView window)
{
    bool lead = false;
    for (const char byte : window)
        lead = !lead && static_cast<uchar>(byte) >= 0x80;
    return lead;
}

/// At most `count` units from `start`; "" when the start lies past the end.
QString upTo(const QString& text, qsizetype start, qsizetype count)
{
    return present(text.mid(nonNegative(start), nonNegative(count)));
}

} // namespace

QString Utils::GetSubString(const QString& Str, int Index, int Num)
{
    if (Str.isEmpty() || Str.size() < Index)
        return "";
    return upTo(Str, Index, Num == 0 ? Str.size() : Num);
}

QString Utils::GetSubString(const QString& Str, char16_t StartChar, char16_t EndChar)
{
    const qsizetype first = Str.indexOf(QChar(StartChar)) + 1;
    const qsizetype end = Str.indexOf(QChar(EndChar));
    return first > 0 && end > first ? Str.sliced(first, end - first) : present(Str);
}

QString Utils::GetSubString(const QString& p_SrcString, int p_Length, const QString& p_TailString)
{
    return GetSubString(p_SrcString, 0, p_Length, p_TailString);
}

QString Utils::GetSubString(const QString& p_SrcString, int p_StartIndex, int p_Length,
                            const QString& p_TailString)
{
    required(p_TailString);
    if (std::ranges::any_of(required(p_SrcString), isCutByCharacter))
        return p_StartIndex >= p_SrcString.size() ? "" : upTo(p_SrcString, p_StartIndex, p_Length);

    const QByteArray bytes = toGbk(p_SrcString);
    if (p_Length < 0 || p_StartIndex >= bytes.size())
        return p_SrcString;

    const QByteArray rest = bytes.sliced(nonNegative(p_StartIndex));
    QByteArray window = rest.left(p_Length);
    if (endsOnLeadByte(window))
        window = rest.left(window.size() + 1);
    return p_Length < rest.size() ? fromGbk(window) + p_TailString : fromGbk(window);
}

QString Utils::GetUnicodeSubString(const QString& str, int len, const QString& p_TailString)
{
    required(p_TailString);
    if (len >= GetStringLength(str))
        return str;

    qsizetype width = 0;
    for (qsizetype i = 0; i < str.size(); ++i) {
        width += str[i].unicode() > 0xFF ? 2 : 1;
        if (width >= len)
            return present(str.first(width == len ? i + 1 : i) + p_TailString);
    }
    return p_TailString;
}

qsizetype Utils::GetStringLength(const QString& str)
{
    return toGbk(required(str)).size();
}

qsizetype Utils::CharNum(const QString& Input)
{
    const auto isWide = [](QChar unit) { return unit.unicode() > 0x7F || unit == u'?'; };
    return Input.size() + std::ranges::count_if(required(Input), isWide);
}

QString Utils::CutString(const QString& str, int startIndex, qsizetype length)
{
    required(str);
    return startIndex >= length ? "" : upTo(str, std::max(startIndex, 0), str.size());
}

QString Utils::CutString(const QString& str, int startIndex)
{
    return CutString(str, startIndex, str.size());
}

QString Utils::ClearLastChar(const QString& str)
{
    return required(str).isEmpty() ? str : str.chopped(1);
}

QString Utils::RemoveFirstChar(const QString& str, QChar cr)
{
    return present(str.startsWith(cr) ? str.sliced(1) : str);
}

QString Utils::RemoveLastChar(const QString& str, QChar cr)
{
    return present(str.endsWith(cr) ? str.chopped(1) : str);
}

QString Utils::RemoveFirstAndLastChar(const QString& str, QChar cr)
{
    return RemoveFirstChar(RemoveLastChar(str, cr), cr);
}

QString Utils::RTrim(const QString& str)
{
    qsizetype kept = required(str).size();
    while (kept > 0 && QStringView(u" \r\n").contains(str[kept - 1]))
        --kept;
    return slice(str, 0, kept);
}

bool Utils::StrIsNullOrEmpty(const QString& str)
{
    return QStringView(str).trimmed().isEmpty();
}

bool Utils::GetInputAroundString(const QString& input, const QString& keywords, int length,
                                 const QString& tail, QString& content)
{
    required(tail);
    const qsizetype reach = nonNegative(length);
    const qsizetype at = required(input).indexOf(required(keywords), 0, Qt::CaseInsensitive);
    const bool found = at >= 0 && !keywords.isEmpty();

    const qsizetype start = found ? std::max<qsizetype>(at - reach, 0) : 0;
    const qsizetype end = found ? at + reach : 2 * reach;
    const QString excerpt = upTo(input, start, end - start);
    content = end < input.size() ? present(excerpt + tail) : excerpt;
    return found;
}

QString Utils::GetInputAroundString(const QString& input, const QStringList& keywords, int length,
                                    const QString& tail)
{
    QString excerpt = "";
    for (const QString& keyword : keywords) {
        if (GetInputAroundString(input, keyword, length, tail, excerpt))
            break;
    }
    return excerpt;
}

} // namespace orbicard::Brisma::inline Utility
