/*
 * Feeds the text helpers with generated and extreme input and checks that they answer or raise in
 * an orderly way. Generator strings together fragments that matter to the helpers, from a fixed
 * seed, so a failing round can be repeated. The first test looks for crashes and null results, the
 * next two for runaway matching time. The last two compare the helpers with plain regular
 * expressions that define the expected behaviour, over many short random texts.
 */
#include "util/Cases.h"
#include "util/TypeParse.h"
#include "util/Utils.h"
#include "util/Validator.h"

#include <random>

namespace orbicard::Brisma {
namespace {

/// Repeatable texts made of the pieces that the helpers look for, and numbers at their limits.
class Generator {
public:
    explicit Generator(QStringList pieces) : m_pieces(std::move(pieces)) {}

    QString text(unsigned mostPieces = 8)
    {
        // Starts from an empty string, not a null one, so a text of zero pieces still differs from
        // absent.
        QString made = "";
        // The remainder gives 0 to mostPieces pieces. It is taken straight from the engine, whose
        // sequence the C++ standard fixes, whereas the standard distributions may differ between
        // libraries.
        for (auto left = m_random() % (mostPieces + 1); left > 0; --left)
            made += m_pieces[m_random() % m_pieces.size()];
        return made;
    }

    int number()
    {
        // Includes both int limits and their neighbours, where adding, subtracting or negating
        // inside a helper would overflow.
        constexpr std::array numbers{INT_MIN, INT_MIN + 1, -2, -1, 0,           1,      2,
                                     3,       5,           9,  40, INT_MAX - 1, INT_MAX};
        return numbers[m_random() % numbers.size()];
    }

private:
    QStringList m_pieces;
    // With the seed fixed, generators with the same pieces and the same calls give the same texts.
    std::mt19937 m_random{1};
};

/// The sanitizers and the library assertions are the judges here.
TEST(HostileInput, GivesAResultOrRaises)
{
    // The pieces aim at particular weak spots of text code: halves of surrogate pairs, a NUL
    // inside a text, characters special to patterns and replacements such as $1 and \K, unclosed
    // tags, long digit runs with an exponent, and dates at both ends of the calendar with zone
    // offsets that can push them over.
    Generator any({"a",           "X",      "中",          "丂",          "あ",
                   "é",           "😀",      loneSurrogate, QChar(0xDE00), QChar(0),
                   QChar(0xFFFF), " ",      "\r\n",        ",",           ".",
                   "-",           "|",      "=",           "/",           "\\",
                   "'",           "\"",     "$",           "$1",          "[",
                   "]",           "<",      ">",           "(",           "\\K",
                   "<![CDATA[",   "<body>", "</body>",     " onx=",       "http://",
                   "0",           "9",      "99999",       "e38",         "9999-12-31",
                   "0001-1-1",    " 23:59", "Z",           "+14:00",      " GMT",
                   "f",           "y"});
    int results = 0;
    int refusals = 0;
    // A helper may return or raise a std::exception. Anything else that is thrown passes this
    // catch and fails the test.
    const auto attempt = [&](auto helper, auto&&... arguments) {
        try {
            helper(arguments...);
            ++results;
        } catch (const std::exception&) {
            ++refusals;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        // Every fiftieth round, starting with round 0, passes an absent text, 60 times in all.
        const QString a = round % 50 == 0 ? absent : any.text();
        const QString b = any.text(2);
        const int m = any.number();
        const int n = any.number();
        attempt([&] { Utils::GetSubString(a, m, n); });
        attempt([&] { Utils::GetSubString(a, u'[', u']'); });
        attempt([&] { Utils::GetSubString(a, m, n, b); });
        attempt([&] { Utils::CutString(a, m, n); });
        attempt([&] { Utils::GetInputAroundString(a, {b}, m, b); });
        // The cap keeps negative and small counts as they are but replaces the huge ones by 99.
        attempt([&] { Utils::SplitString(a, b, std::min(m, 99)); });
        attempt([&] { Utils::SplitString(a, b, true, m); });
        attempt([&] { Utils::SplitString(a, b, true, m, n); });
        attempt([&] { Utils::GetStandardDateTime(b, a); });
        attempt([&] { TypeParse::StrToDateTime(a); });
        // Writing the number out as text puts the formatting under test as well.
        attempt([&] { return TypeParse::StrToDecimal(a).toString(); });
        attempt(Utils::StrToInt, a, m);
        attempt(Utils::SafeInt32, a);
        attempt(Utils::StrDateDiffHours, b, m);
        attempt(Utils::AdDeTime, m);
        attempt(Utils::HourToMillisecond, m);
        attempt(Utils::ConvertSimpleFileName, a, b, m, n, any.number());
        attempt(Utils::GetColorTitle, a, b, true, true, m, b);
        attempt(Utils::HightLightStr, a, b, b, true, m);
        attempt(Utils::ReplaceString, a, b, any.text(), true);
        for (const auto helper : {Utils::RemoveHtmlTag, Utils::FilterHtmlTag, Utils::StrFilter,
                                  Utils::HtmlToJs, Utils::AddFileLastStr})
            attempt(helper, a, b);
        // These must return a string that is not null, even when the input is absent.
        for (const auto helper :
             {Utils::RTrim, Utils::ClearLastChar, Utils::GetEmailList, Utils::ConvertE,
              Utils::GetPYChar, Utils::GetFilename, Utils::TextAddLink, Utils::StrGetFromXml,
              Utils::RemoveHtml, Utils::GetTextFromHTML, Utils::CompressHtml, Utils::RemoveBracket,
              Utils::JsonCharFilter, Utils::CleanInput, Utils::RemoveUnsafeStr})
            attempt([&] { EXPECT_FALSE(helper(a).isNull()) << a.toStdString(); });
    }
    // More than four fifths of the calls must give a result; a run made up mostly of refusals
    // would hardly reach the helpers' inner code.
    EXPECT_GT(results, 4 * refusals);
}

/// Giving up would raise, and quadratic time on a million characters would outlast the test run.
TEST(HostileInput, LongNearMissesAreAnsweredWithoutBacktracking)
{
    // Repeats the piece up to about a million characters, whatever its length.
    const auto many = [](const QString& piece) { return piece.repeated(1'000'000 / piece.size()); };
    // The final "!" spoils a text that fits up to its last character, so a backtracking pattern
    // would go back and try other ways to divide the whole run.
    for (const QString piece : {"a", "a.", "a:a", "a@", "a.cn:1", "-"})
        EXPECT_FALSE(Utils::IsURL("http://" + many(piece) + "!"));
    EXPECT_FALSE(Utils::IsURL("http://a.cn" + many("/a") + "!"));
    // The same address without the "!" is accepted, so length alone is no reason for refusal.
    EXPECT_TRUE(Utils::IsURL("http://a.cn" + many("/a")));
    EXPECT_FALSE(Validator::IsEmail("a@" + many("a.") + "!"));
    EXPECT_FALSE(Utils::IsImgHttp(many("http://")));

    // Long runs of beginnings that never become something to change. The helpers must return them
    // untouched, without searching to the end again from each position.
    for (const QString& text :
         {many("<"), many("<body"), many("<body>"), many("a") + ":/", many(" ")}) {
        for (const auto helper : {Utils::TextAddLink, Utils::CompressHtml, Utils::RemoveUnsafeHtml})
            EXPECT_TRUE(helper(text) == text);
        EXPECT_TRUE(Utils::RemoveHtmlTag(text, "body") == text);
    }
    EXPECT_TRUE(Utils::RemoveHtml(many("<")) == many("<"));
    EXPECT_TRUE(Utils::GetTextFromHTML(many("</")) == many("</"));
    // A run of spaces between the word and ">" collapses into one dot, however long it is.
    EXPECT_EQ(Utils::RemoveUnsafeHtml("form" + many(" ") + ">"), "form.>");
}

TEST(HostileInput, ARunawayPatternRaisesInsteadOfHanging)
{
    // The nested repetition can divide 80 letters in exponentially many ways, and the "!" makes
    // each of them fail. The b at the end keeps the letter the pattern requires in the text, so
    // its absence cannot end the search early. In the second text "ab" matches first, so the
    // failure comes on a later match and must still raise instead of returning a half-finished
    // result.
    const QString run = QString(80, u'a') + "!b";
    for (const QString& text : {run, "ab " + run})
        EXPECT_THROW(Utils::HightLightStr(text, "(a+)+b", "f00", false, 9), std::runtime_error);
}

/// The library's patterns are tuned against backtracking; these are their plain forms.
TEST(HostileInput, TunedPatternsAcceptWhatThePlainOnesDo)
{
    // Checks that the helper and the plain pattern agree on 30,000 texts. The texts are short, so
    // backtracking in the plain pattern stays affordable.
    const auto compare = [](auto helper, const QString& plain, const QString& start,
                            Generator any) {
        const QRegularExpression reference(plain);
        int accepted = 0;
        for (int round = 0; round < 30'000; ++round) {
            const QString text = start + any.text(7);
            const bool expected = reference.match(text).hasMatch();
            // A failed ASSERT leaves only this lambda; the comparisons of the other helpers still
            // run.
            ASSERT_EQ(helper(text), expected) << text.toStdString();
            accepted += expected;
        }
        // Agreement on refusals alone would prove little, so more than 300 texts must really
        // match.
        EXPECT_GT(accepted, 300);
    };
    const QString octet = "25[0-5]|2[0-4][0-9]|[0-1][0-9]{2}|[1-9][0-9]|[1-9]";
    // The line break among the pieces matters because $ also matches just before a final one.
    compare(Utils::IsURL,
            R"(^https?://([a-zA-Z0-9.\-]+(:[a-zA-Z0-9.&%$\-]+)*@)*(()" + octet + R"()(\.()" +
                octet +
                R"(|0)){3}|localhost|([a-zA-Z0-9\-]+\.)*[a-zA-Z0-9\-]+\.[a-zA-Z]{1,10}))"
                R"((:[0-9]+)*(/($|[a-zA-Z0-9.,?'\\+&%$#=~_\-]+))*$)",
            "http://",
            Generator({"a", "a.cn", "localhost", ".", "1.2.", "0.", "25", "0", "6", ":", "@", "/",
                       "#", "%", "\n"}));
    // This pattern is not anchored, so an image address anywhere in the text counts. An & is
    // accepted only as the start of "&amp;".
    compare(Utils::IsImgHttp,
            R"((?:http|ftp)://(&(?=amp;)|[A-Za-z0-9./=?%_~@#:;+\-])+(gif|jpg|jpeg))", "",
            Generator({"http://", "ftp://", "gif", "jp", "eg", "a", " ", "&", "&amp;"}));
    compare(Validator::IsEmail,
            R"(^[\w\-.]+@((\[([0-9]{1,3}\.){3})|([\w\-]+\.)+)([a-zA-Z]{2,4}|[0-9]{1,3})\]?$)", "a@",
            Generator({"a", "cn", "b.", ".", "1", "[1.2.", "3.", "]", "-"}));
}

/// The tag helpers are tuned for tag names; a tag that is a pattern takes part in the plain ones.
TEST(HostileInput, TagHelpersRemoveWhatThePlainPatternsDo)
{
    const auto plain = [](const QString& source) {
        return QRegularExpression(source, QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    };
    Generator any({"<", ">", "</", "a", "B", "ab", " ", "\n", "x", "/"});
    // Besides plain names the list has tags with a class, an alternation, an optional letter, a
    // group and a lookahead, which change meaning with the text around them.
    for (const QString tag : {"b", "AB", "a b", R"(a\w*)", "a|b", "b?", "(a)", "a(?=b)", R"(\w)"}) {
        // The repetition is greedy, so it runs from the first opening to the last closing tag. It
        // starts right after the name, so the ">" of the opening tag counts as content and
        // "<ab></ab>" is removed too.
        const QRegularExpression element = plain("<" + tag + R"([\s\S]+</)" + tag + " *>");
        // Nothing has to separate the name from what follows: for the tag "a", "<ab>" is also an
        // opening tag.
        const QRegularExpression opening = plain("<" + tag + "[^>]*>");
        const QRegularExpression closing = plain("</" + tag + R"(\s*>)");
        for (int round = 0; round < 2000; ++round) {
            const QString html = any.text(10);
            const std::string story = tag.toStdString() + " in " + html.toStdString();
            ASSERT_EQ(Utils::RemoveHtmlTag(html, tag), QString(html).remove(element)) << story;
            // Openings go first, and the order shows in the result: for the tag "b", "<<b>/b>"
            // first becomes "</b>", which the second step then removes. remove() changes its
            // string in place, hence the copy of html.
            ASSERT_EQ(Utils::FilterHtmlTag(html, tag),
                      QString(html).remove(opening).remove(closing))
                << story;
        }
    }
}

} // namespace
} // namespace orbicard::Brisma
