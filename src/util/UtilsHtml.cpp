#include "util/Utils.h"
#include "util/detail/Pattern.h"
#include "util/detail/Texts.h"
#include "util/detail/WordList.h"

#include <algorithm>

// (*SKIP) and (*COMMIT) change no match here. They stop the engine from trying again where it must
// fail again, which would take quadratic time on a text of unclosed tags. That holds only while
// what comes before them is literal text: a tag that is a pattern may have to give back what it
// took, or split the whole pattern with an alternation. With such a tag the plain patterns run:
// the engine still gives up on a runaway match, which raises, but a text made against the tag can
// take time that grows with the square of its length.

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr QStringView cdataStart = u"<![CDATA[";
constexpr QStringView cdataEnd = u"]]>";
const QString restOfTag = QStringLiteral("[^>]*+(*SKIP)>");

Pattern anyCase(const QString& source)
{
    return Pattern(source, Qt::CaseInsensitive);
}

/// Whether a tag is literal text, with nothing in it that a pattern would read as an operator.
bool isLiteral(const QString& tag)
{
    static const QString operators = R"(\^$.|?*+()[]{})";
    return std::ranges::none_of(tag, [](QChar unit) { return operators.contains(unit); });
}

QString replaceLineBreaks(QString text, const QString& markup)
{
    return text.replace("\r\n", markup).replace(u'\n', markup);
}

QString wrapIf(bool wanted, const QString& tag, const QString& content)
{
    return wanted ? QString("<%1>%2</%1>").arg(tag, content) : content;
}

QString inFont(const QString& style, const QString& content)
{
    return QString(R"(<font style="%1">%2</font>)").arg(style, content);
}

} // namespace

const Pattern& Utils::RegexBr()
{
    static const Pattern lineBreak = anyCase(R"((\r\n))");
    return lineBreak;
}

QString Utils::StrFormat(const QString& str)
{
    return replaceLineBreaks(present(str), "<br />");
}

QString Utils::StrFormatPtag(const QString& str)
{
    return str.isNull() ? "" : replaceLineBreaks("<p>" + str + "</p>", "</p><p>");
}

QString Utils::GetSpacesString(int spacesCount)
{
    return present(QString(" &nbsp;&nbsp;").repeated(spacesCount));
}

QString Utils::TextAddLink(const QString& text)
{
    static const Pattern address = anyCase(R"([A-z]++(*SKIP)://\S*)");
    return address.replace(required(text), R"(<a href="$0" target="_blank">$0</a>)");
}

QString Utils::AddConLinkList(const QString& source, const QStringList& links)
{
    return replaceListedWords(source, links, [](const QString& word, const QString& link) {
        return QString(R"(<a href="%1" title="%2">%2</a>)").arg(link, word);
    });
}

QString Utils::GetColorTitle(const QString& title, const QString& color, bool isB, bool isI,
                             int titleNum, const QString& tail)
{
    if (title.isEmpty())
        return title;
    const QString styled =
        wrapIf(isI, "i", wrapIf(isB, "b", GetUnicodeSubString(title, titleNum, tail)));
    return required(color).isEmpty() ? styled : inFont("color:" + color + ";", styled);
}

QString Utils::HightLightStr(const QString& str, const QString& keywords, const QString& color,
                             bool isB, int size)
{
    if (str.isEmpty() || keywords.isEmpty())
        return str;
    QString element = inFont("font-size:" + QString::number(size) + "px;color:#" + required(color),
                             wrapIf(isB, "b", keywords));
    return anyCase(keywords).replace(str, element.replace(u'$', "$$"));
}

QString Utils::StrSaveToXml(const QString& Str)
{
    return QString(required(Str)).prepend(cdataStart).append(cdataEnd);
}

QString Utils::StrGetFromXml(const QString& Str)
{
    if (!Str.contains(cdataStart))
        return "";
    return slice(Str, cdataStart.size(), Str.size() - cdataStart.size() - cdataEnd.size());
}

QString Utils::HtmlToJs(const QString& str, const QString& blank)
{
    const QString open = required(blank) + "document.writeln(\"";
    const QString close = "\");";
    QString text = required(str);
    text.replace(u'\\', R"(\\)").replace(u'"', R"(\")").replace(u'/', R"(\/)");
    return open + text.replace("\r\n", close + "\r\n" + open) + close;
}

QString Utils::RemoveHtml(const QString& content)
{
    static const Pattern tag("<" + restOfTag);
    return tag.remove(required(content)).replace("&nbsp;", "");
}

QString Utils::GetTextFromHTML(const QString& HTML)
{
    static const Pattern tag = anyCase("</?(?!br|/?p|img)" + restOfTag);
    return tag.remove(required(HTML));
}

QString Utils::RemoveHtmlTag(const QString& html, const QString& tag)
{
    // Any later opening tag lies inside the content of the first, so past the first, one try does.
    const QString once = isLiteral(required(tag)) ? "(*COMMIT)" : "";
    return anyCase("<" + tag + once + R"([\s\S]+</)" + tag + " *>").remove(required(html));
}

QString Utils::FilterHtmlTag(const QString& html, const QString& tag)
{
    const QString rest = isLiteral(required(tag)) ? restOfTag : "[^>]*>";
    const QString withoutOpening = anyCase("<" + tag + rest).remove(required(html));
    return anyCase("</" + tag + R"(\s*>)").remove(withoutOpening);
}

QString Utils::CompressHtml(const QString& Html)
{
    static const Pattern betweenTags(R"(>\s+<)");
    static const Pattern lineStart(R"(\r\n\s*)");
    static const Pattern body = anyCase(R"(<body(*COMMIT)([^>]*+)>([\s\S]*?)</body>)");
    return body.replace(lineStart.remove(betweenTags.replace(required(Html), "><")),
                        "<body$1>$2</body>");
}

QStringList Utils::GetContentImgList(const QString& content)
{
    static const Pattern source = anyCase(R"re( src="([^\s'"]+.(?:jpg|png|gif|bmp|jpeg))")re");
    return source.findAll(required(content), 1);
}

QString Utils::RemoveBracket(const QString& str)
{
    QString kept = "";
    for (const QString& piece : str.split(u',')) {
        const qsizetype opening = piece.indexOf(u'[', 1);
        const qsizetype closing = piece.lastIndexOf(u']');
        if (opening > 0 && closing > opening)
            kept += piece.first(piece.indexOf(u'[')) + piece.sliced(closing + 1) + u',';
    }
    return kept;
}

QString Utils::ClearBR(const QString& str)
{
    return RegexBr().remove(required(str));
}

QString Utils::RemoveLine(const QString& content)
{
    return RegexBr().replace(required(content), " ");
}

} // namespace orbicard::Brisma::inline Utility
