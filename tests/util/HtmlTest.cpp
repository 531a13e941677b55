/*
 * Fixes the exact output of the helpers that build, strip, escape and filter markup. Most tests
 * are tables of a call and its expected text, where the odd rows matter most: absent against empty
 * input, line breaks of different kinds, halves of surrogate pairs, and keywords that are
 * themselves patterns. The remaining checks cover input that must raise, and a round trip through
 * a JSON parser.
 */
#include "util/Cases.h"
#include "util/Utils.h"

#include <nlohmann/json.hpp>

namespace orbicard::Brisma {
namespace {

TEST(Html, PlainTextIsMarkedUp)
{
    // A lone carriage return is not a line break, and an empty text still gets its paragraph while
    // an absent one does not. Link entries without a separator or with an empty word are skipped.
    // GetColorTitle counts a Chinese character as two, so a limit of 4 keeps two of them, and the
    // mark comes on top. HightLightStr searches for the keyword as a pattern but inserts it as
    // written: VASE turns into vase, and the $ that matched the end of the text appears in the
    // output.
    expectTexts({
        {Utils::StrFormat("a\r\nb\nc\r"), "a<br />b<br />c\r"},
        {Utils::StrFormat(absent), ""},
        {Utils::StrFormatPtag("a\r\nb"), "<p>a</p><p>b</p>"},
        {Utils::StrFormatPtag(""), "<p></p>"},
        {Utils::StrFormatPtag(absent), ""},
        {Utils::GetSpacesString(2), " &nbsp;&nbsp; &nbsp;&nbsp;"},
        {Utils::GetSpacesString(-1), ""},
        {Utils::TextAddLink("see ftp://a/b now"),
         R"(see <a href="ftp://a/b" target="_blank">ftp://a/b</a> now)"},
        {Utils::AddConLinkList("a vase", {"vase|/v%20", "a", "|x"}),
         R"(a <a href="/v%20" title="vase">vase</a>)"},
        {Utils::GetColorTitle("数字青岚", "red", true, true, 4, "…"),
         R"(<font style="color:red;"><i><b>数字…</b></i></font>)"},
        {Utils::GetColorTitle("title", "", false, false, 9, "…"), "title"},
        {Utils::GetColorTitle(absent, "red", true, true, 4, "…"), absent},
        {Utils::HightLightStr("a VASE", "vase", "f00", true, 12),
         R"(a <font style="font-size:12px;color:#f00"><b>vase</b></font>)"},
        {Utils::HightLightStr("a😀", "😀$", "0", false, 1),
         R"(a<font style="font-size:1px;color:#0">😀$</font>)"},
        {Utils::StrSaveToXml("<a>"), "<![CDATA[<a>]]>"},
        {Utils::StrGetFromXml("<![CDATA[<a>]]>"), "<a>"},
        {Utils::StrGetFromXml("<a>"), ""},
        {Utils::HtmlToJs("</a>\r\n\"\\", " "),
         " document.writeln(\"<\\/a>\");\r\n document.writeln(\"\\\"\\\\\");"},
    });
    // The keyword is compiled as a pattern, so an unbalanced parenthesis is an invalid argument.
    EXPECT_THROW(Utils::HightLightStr("a", "(", "0", false, 1), std::invalid_argument);
    // A text without the opening marker gives an empty result, but one that is too short to hold
    // the closing marker raises.
    EXPECT_THROW(Utils::StrGetFromXml("<![CDATA["), std::out_of_range);
}

TEST(Html, MarkupIsRemoved)
{
    // A "<" without a later ">" is ordinary text. RemoveHtmlTag works from the first opening to
    // the last closing tag, so the "c" between two elements goes as well. GetContentImgList looks
    // at double-quoted src values of any tag and needs no dot before the ending, which lets
    // "d_gif" through. ClearBR and RemoveLine act on \r\n pairs and leave a single \n alone.
    expectTexts({
        {Utils::RemoveHtml("<p>a&nbsp;b</p> < c"), "ab < c"},
        {Utils::RemoveHtml("<br>"), ""},
        {Utils::RemoveHtml("<b>😀" + loneSurrogate + "</b>"), "😀" + loneSurrogate},
        {Utils::GetTextFromHTML("<DIV><P>a<br/></p><img></div>"), "<P>a<br/></p><img>"},
        {Utils::RemoveHtmlTag("a<B>b</b>c<b>d</b >e<b>", "b"), "ae<b>"},
        {Utils::FilterHtmlTag("<A href>b</a\n><i>", "a"), "b<i>"},
        {Utils::CompressHtml("<BODY x> \n <p>a\nb\r\n  c</p></BODY>"),
         "<body x><p>a\nbc</p></body>"},
        {Utils::GetContentImgList(
             R"(<img SRC="a.Png"><img src='b.png'><i src="c.js"><i src="d_gif">)")
             .join('|'),
         "a.Png|d_gif"},
        {Utils::RemoveBracket("a[1][2]z,b,[c],d]["), "az,"},
        {Utils::RemoveBracket(absent), ""},
        {Utils::ClearBR("a\r\nb\n"), "ab\n"},
        {Utils::RemoveLine("a\r\nb\n"), "a b\n"},
    });
}

TEST(Html, ATagThatIsAPatternTakesPartInTheWholePattern)
{
    // In the first row \w* takes the b, finds no content left before "</a", and gives the b back
    // as content. In the third, "b>x</a" fits the middle alternative, which leaves "<" and ">y".
    // In the last, only "<a" is removed.
    expectTexts({
        // The tag's own pattern may give back what it took, so that the content is not empty.
        {Utils::RemoveHtmlTag("<ab</a>x", R"(a\w*)"), "x"},
        // An alternation splits the whole pattern: "<a", "b[\s\S]+</a" or "b *>".
        {Utils::RemoveHtmlTag("b<a", "a|b"), "b"},
        {Utils::RemoveHtmlTag("<b>x</a>y", "a|b"), "<>y"},
        {Utils::FilterHtmlTag("bxx<ai", "a|b"), "bxxi"},
    });
}

TEST(Escaping, TextsAreEscapedAndFiltered)
{
    // ReplaceString takes the search text literally, so "a." does not match "ab". In its
    // replacement, $0 is the match, $$ is one dollar sign, and $1 stays as text because there is
    // no such group. ReplaceWordList applies its rules in turn to the previous result: a becomes
    // b, then both become c; rules with two separators or an empty word are skipped. StrFilter
    // splits a rule at its first "=", so a becomes "1=2", and "c=" deletes c.
    expectTexts({
        {Utils::ReplaceStrToScript(R"(\'")"), R"(\\\'\")"},
        {Utils::EncodeHtml("a,b';"), "a&defb&dot&dec"},
        {Utils::ChkSQL("it's"), "it''s"},
        {Utils::mashSQL("it's"), "it's"},
        {Utils::mashSQL(absent), ""},
        {Utils::CleanInput(" 青_a.b@c-d! 😀𠀀"), "青_a.b@c-d"},
        {Utils::ReplaceString("a.A.ab", "a.", "[$0$$$1]", true), "[a.$$1][A.$$1]ab"},
        {Utils::ReplaceString("a.A.", "a.", "", false), "A."},
        {Utils::ReplaceWordList("a b", {"a|b", "b|c", "c|d|e", "|x"}), "c c"},
        {Utils::ReplaceWordList(absent, {}), absent},
        {Utils::StrFilter("a b c", "a=1=2\r\nb\r\n=x\r\nc="), "1=2 b "},
        {Utils::SBCCaseToNumberic("１Ａ～中￥"), "1A~中\x05"},
    });
}

TEST(Escaping, JsonReaderGetsBackEveryControlCharacter)
{
    QString text = "\\\"/中";
    // Starts at 0, so a NUL inside the text is covered as well.
    for (char16_t code = 0; code < 0x20; ++code)
        text += code;
    const std::string literal = '"' + Utils::JsonCharFilter(text).toStdString() + '"';
    // JSON forbids raw control characters inside a string, so one left unescaped would make the
    // parser raise.
    EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), text.toStdString());
    EXPECT_EQ(Utils::JsonCharFilter("a\nb"), "a\\nb");
}

TEST(Escaping, UnsafeTextsAreRefusedOrDefused)
{
    // Keywords count as whole words only: "selected" and the "mid(" inside "pyramid(3)" pass, with
    // the quotes doubled. RemoveUnsafeStr turns one quote into four, which is what doubling twice
    // gives.
    expectTexts({
        {Utils::RemoveUnsafeSqlStr("selected and count * 'pyramid(3)'"),
         "selected and count * ''pyramid(3)''"},
        {Utils::RemoveUnsafeSqlStr(absent), ""},
        {Utils::RemoveUnsafeHtml("<a  ONclick =x><SCRIPT :>"), "<a  Nclick =x><SCRIPT.>"},
        {Utils::RemoveUnsafeStr("'"), "''''"},
    });
    // Here the words do stand alone: after a semicolon and in capitals, as a call, and behind half
    // a surrogate pair, which does not count as part of the word. The helper raises and returns no
    // text.
    for (const QString& text : QStringList{"1;DELETE x", "chr(39)", loneSurrogate + "exec"}) {
        EXPECT_THAT(
            [&] { Utils::RemoveUnsafeHtml(text); },
            testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("字符串中含有非法字符!")));
    }
}

} // namespace
} // namespace orbicard::Brisma
