#include "util/Utils.h"
#include "util/Validator.h"
#include "util/detail/Texts.h"

namespace orbicard::Brisma::inline Utility {

QStringList Utils::SplitString(const QString& strContent, const QString& strSplit)
{
    if (StrIsNullOrEmpty(strContent))
        return {};
    if (!strContent.contains(required(strSplit)))
        return {strContent};
    return strContent.split(strSplit, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QStringList Utils::SplitString(const QString& strContent, const QString& strSplit, int count)
{
    QStringList pieces = SplitString(strContent, strSplit);
    pieces.resize(nonNegative(count), "");
    return pieces;
}

QStringList Utils::SplitString(const QString& strContent, const QString& strSplit,
                               bool ignoreRepeatItem, int maxElementLength)
{
    const QStringList pieces = SplitString(strContent, strSplit);
    return ignoreRepeatItem ? DistinctStringArray(pieces, maxElementLength) : pieces;
}

QStringList Utils::SplitString(const QString& strContent, const QString& strSplit,
                               bool ignoreRepeatItem, int minElementLength, int maxElementLength)
{
    QStringList pieces = SplitString(strContent, strSplit, ignoreRepeatItem);
    return PadStringArray(pieces, minElementLength, maxElementLength);
}

QStringList Utils::DistinctStringArray(const QStringList& strArray, int maxElementLength)
{
    QStringList keys;
    for (const QString& element : strArray) {
        const qsizetype kept = maxElementLength > 0 ? maxElementLength : element.size();
        keys << present(required(element).left(kept).trimmed());
    }
    keys.removeDuplicates();
    return keys;
}

QStringList Utils::PadStringArray(QStringList& strArray, int minLength, int maxLength)
{
    const auto [shortest, longest] = std::minmax(minLength, maxLength);
    QStringList kept;
    qsizetype passed = 0;
    for (QString& element : strArray) {
        if (required(element).size() < shortest) {
            element = QString();
            continue;
        }
        ++passed;
        element = present(element.left(nonNegative(longest)));
        if (!element.isEmpty())
            kept << element;
    }
    kept.resize(passed);
    return kept;
}

QString Utils::IntArrayToString(const QList<int>& array, const QString& split)
{
    QStringList numbers;
    for (const int number : array)
        numbers << QString::number(number);
    return StringArrayToString(numbers, split);
}

QString Utils::StringArrayToString(const QStringList& array, const QString& split)
{
    return present(array.join(required(split)));
}

qsizetype Utils::GetInArrayID(const QString& strSearch, const QStringList& stringArray,
                              bool caseInsensetive)
{
    const auto key = [&](const QString& text) { return caseInsensetive ? text.toLower() : text; };
    const auto found = std::ranges::find(stringArray, key(required(strSearch)), key);
    return found == stringArray.end() ? -1 : found - stringArray.begin();
}

bool Utils::InArray(const QString& strSearch, const QStringList& stringArray, bool caseInsensetive)
{
    return GetInArrayID(strSearch, stringArray, caseInsensetive) >= 0;
}

bool Utils::InArray(const QString& str, const QString& stringarray, const QString& strsplit,
                    bool caseInsensetive)
{
    return InArray(str, SplitString(stringarray, strsplit), caseInsensetive);
}

bool Utils::IsCompriseStr(const QString& str, const QString& stringarray, const QString& strsplit)
{
    if (stringarray.isEmpty())
        return false;
    const QString text = required(str).toLower();
    return std::ranges::any_of(SplitString(stringarray.toLower(), strsplit),
                               [&](const QString& piece) { return text.contains(piece); });
}

QString Utils::MergeString(const QString& source, const QString& target, const QString& mergechar)
{
    required(source);
    return StrIsNullOrEmpty(target) ? source : target + required(mergechar) + source;
}

QString Utils::GetEmailList(const QString& emails)
{
    QStringList valid;
    for (const QString& piece :
         QString(emails).replace(u'，', u',').replace(u' ', u',').split(u',')) {
        if (const QString address = piece.trimmed(); Validator::IsEmail(address))
            valid << address;
    }
    return StringArrayToString(valid, ",");
}

QString Utils::GetEmailHostName(const QString& strEmail)
{
    const qsizetype at = required(strEmail).lastIndexOf(u'@');
    return at < 0 ? "" : strEmail.sliced(at).toLower();
}

} // namespace orbicard::Brisma::inline Utility
