#include "util/Utils.h"
#include "util/detail/Pattern.h"
#include "util/detail/Texts.h"
#include "util/detail/WordList.h"

namespace orbicard::Brisma::inline Utility {

QString Utils::ReplaceStrToScript(const QString& str)
{
    static const Pattern special(R"([\\'"])");
    return special.replace(required(str), R"(\$0)");
}

QString Utils::JsonCharFilter(const QString& sourceStr)
{
    constexpr QStringView named = u"\\\"\b\t\n\f\r";
    constexpr QStringView names = u"\\\"btnfr";
    QString escaped = "";
    for (const QChar unit : required(sourceStr)) {
        if (const qsizetype index = named.indexOf(unit); index >= 0)
            escaped.append(u'\\').append(names[index]);
        else if (unit < u' ')
            escaped += "\\u" + QString::number(unit.unicode(), 16).rightJustified(4, u'0');
        else
            escaped += unit;
    }
    return escaped;
}

QString Utils::EncodeHtml(const QString& strHtml)
{
    return QString(required(strHtml))
        .replace(u',', "&def")
        .replace(u'\'', "&dot")
        .replace(u';', "&dec");
}

QString Utils::ChkSQL(const QString& str)
{
    return present(str).replace(u'\'', "''");
}

QString Utils::mashSQL(const QString& str)
{
    return present(str);
}

QString Utils::CleanInput(const QString& strIn)
{
    static const Pattern unwanted(R"([^\w.@\-])");
    return unwanted.remove(required(strIn));
}

QString Utils::ReplaceString(const QString& SourceString, const QString& SearchString,
                             const QString& ReplaceString, bool IsCaseInsensetive)
{
    const Pattern literal(QRegularExpression::escape(required(SearchString)),
                          IsCaseInsensetive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return literal.replace(required(SourceString), required(ReplaceString));
}

QString Utils::ReplaceWordList(const QString& source, const QStringList& sms)
{
    return replaceListedWords(source, sms,
                              [](const QString&, const QString& value) { return value; });
}

QString Utils::StrFilter(const QString& str, const QString& bantext)
{
    QString filtered = required(str);
    for (const QString& line : SplitString(bantext, "\r\n")) {
        if (const qsizetype equals = line.indexOf(u'='); equals > 0)
            filtered.replace(line.first(equals), line.sliced(equals + 1));
    }
    return filtered;
}

QString Utils::SBCCaseToNumberic(const QString& SBCCase)
{
    QString narrow = required(SBCCase);
    for (QChar& unit : narrow) {
        if (unit.row() == 0xFF)
            unit = QChar((unit.cell() + 0x20) % 0x100);
    }
    return narrow;
}

QString Utils::RemoveUnsafeSqlStr(const QString& sInput)
{
    static const Pattern statement(
        R"(\b(?:(?:exec|insert|select|delete|update|truncate|declare)\b|(?:char|mid|chr)\())",
        Qt::CaseInsensitive);
    if (statement.matches(sInput))
        throw std::invalid_argument("字符串中含有非法字符!");
    return ChkSQL(sInput);
}

QString Utils::RemoveUnsafeHtml(const QString& content)
{
    static const Pattern eventAttribute(R"(([<\s])o([a-z]+\s?=))", Qt::CaseInsensitive);
    static const Pattern activeName(R"((script|frame|form|meta|behavior|style)[\s|:>]*([\s|:>]))",
                                    Qt::CaseInsensitive);
    return activeName.replace(eventAttribute.replace(RemoveUnsafeSqlStr(content), "$1$2"), "$1.$2");
}

QString Utils::RemoveUnsafeStr(const QString& input)
{
    return RemoveUnsafeSqlStr(RemoveUnsafeHtml(input));
}

} // namespace orbicard::Brisma::inline Utility
