/*
 * Fixes the edge behaviour of the text and list helpers: cutting by position, by bytes and by
 * display width, excerpts around a keyword, splitting, filtering, searching, joining and
 * shuffling. Several helpers share a name and differ in their parameters, so the overload is
 * picked by the argument types: GetSubString cuts by position, between two marks, or by bytes when
 * a tail text is given. The rows mostly probe the limits, such as a start at or past the end,
 * INT_MAX as a length, and empty against absent text.
 */
#include "util/Cases.h"
#include "util/Utils.h"

#include <numeric>

namespace orbicard::Brisma {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Text, IsCutByPositionAndByMarks)
{
    // A length of 0 means up to the end, and INT_MAX must not overflow when added to the start.
    // With marks, the cut ends at the first closing one after the opening one; if they are
    // missing, reversed or enclose nothing, the text comes back unchanged. RemoveFirstAndLastChar
    // takes one character per side, and a lone comma must not be removed twice.
    expectTexts({
        {Utils::GetSubString("abcdef", 2, 3), "cde"},
        {Utils::GetSubString("abcdef", 2, 0), "cdef"},
        {Utils::GetSubString("abcdef", 2, INT_MAX), "cdef"},
        {Utils::GetSubString("abc", 3, 1), ""},
        {Utils::GetSubString("abc", 4, 1), ""},
        {Utils::GetSubString(absent, 0, 1), ""},
        {Utils::GetSubString("a[bc]d]", u'[', u']'), "bc"},
        {Utils::GetSubString("a[]d", u'[', u']'), "a[]d"},
        {Utils::GetSubString("a]b[c", u'[', u']'), "a]b[c"},
        {Utils::GetSubString("ab]", u'[', u']'), "ab]"},
        {Utils::CutString("abcdef", 2, 3), "cdef"},
        {Utils::CutString("abcdef", 3, 3), ""},
        {Utils::CutString("abcdef", -1, 2), "abcdef"},
        {Utils::CutString("abc", 7, 9), ""},
        {Utils::CutString("abc", 1), "bc"},
        {Utils::ClearLastChar("ab"), "a"},
        {Utils::ClearLastChar(""), ""},
        {Utils::RemoveFirstAndLastChar(",,a,,", u','), ",a,"},
        {Utils::RemoveFirstAndLastChar(",", u','), ""},
        {Utils::RemoveFirstAndLastChar("a", u','), "a"},
        {Utils::RemoveFirstAndLastChar(absent, u','), ""},
        {Utils::RTrim(" a b\t \r\n"), " a b\t"},
        {Utils::RTrim(" "), ""},
    });
    // A negative start raises, although a start past the end just gives empty text.
    EXPECT_THROW(Utils::GetSubString("abc", -1, 1), std::out_of_range);
    EXPECT_THROW(Utils::ClearLastChar(absent), std::invalid_argument);
}

TEST(Text, IsCutByBytesWithoutSplittingACharacter)
{
    // Chinese characters count two bytes, and a limit that falls inside one keeps it whole: 3
    // bytes of 数字青岚 give 数字. Kana and the syllable AC01 are counted by characters instead, without
    // a tail. AC00 and D7A3, the first and last Hangul syllables, are cut by bytes and come out as
    // one question mark apiece.
    expectTexts({
        {Utils::GetSubString("0123456789", 4, "…"), "0123…"},
        {Utils::GetSubString("0123456789", 10, "…"), "0123456789"},
        {Utils::GetSubString("0123456789", 0, "…"), "…"},
        {Utils::GetSubString("0123456789", -1, "…"), "0123456789"},
        {Utils::GetSubString("0123456789", 10, 2, "…"), "0123456789"},
        {Utils::GetSubString("0123456789", 8, INT_MAX, "…"), "89"},
        {Utils::GetSubString("数字青岚", 3, "…"), "数字…"},
        {Utils::GetSubString("a数字青岚", 3, "…"), "a数…"},
        {Utils::GetSubString("数字青岚", 2, 3, "…"), "字青…"},
        {Utils::GetSubString("丂丂丂", 3, "…"), "丂丂…"}, // Its second byte is below 0x80.
        {Utils::GetSubString("あいうえお", 3, "…"), "あいう"},
        {Utils::GetSubString("あいうえお", 5, 1, "…"), ""},
        {Utils::GetSubString("\uAC01abc", 2, "…"), "\uAC01a"},
        {Utils::GetSubString("\uAC00\uD7A3abc", 3, "…"), "??a…"},
    });
    EXPECT_THROW(Utils::GetSubString("あいう", -1, ""), std::out_of_range);
}

TEST(Text, IsMeasuredAndCutByWidth)
{
    // The terms follow the characters in order. The euro sign counts 1, and the emoji counts 2, as
    // many as its UTF-16 units.
    EXPECT_EQ(Utils::GetStringLength("a中，€😀\u200B"), 1 + 2 + 2 + 1 + 2 + 1);
    // This counts UTF-8 bytes: 1 + 3 + 1 + 2.
    EXPECT_EQ(Utils::CharNum("a中?é"), 7);
    // Here a character that does not fit is dropped, unlike in the cut by bytes: a中 is 3 wide, 国
    // would make it 5, so a limit of 4 stops after 中.
    expectTexts({
        {Utils::GetUnicodeSubString("a中国", 5, "…"), "a中国"},
        {Utils::GetUnicodeSubString("a中国", 4, "…"), "a中…"},
        {Utils::GetUnicodeSubString("a中国", 3, "…"), "a中…"},
        {Utils::GetUnicodeSubString("a中国", 0, "…"), "…"},
        {Utils::GetUnicodeSubString("éé", 3, "…"), "…"}, // Four bytes, but two wide.
    });
}

TEST(Text, ExcerptSurroundsTheFirstKeywordFound)
{
    const auto excerpt = [](const QStringList& keywords, int length) {
        return Utils::GetInputAroundString("abcdefghij", keywords, length, "…");
    };
    // Keywords are tried in list order, ignoring case. In the first row x is missing and E is
    // found at index 4, so the excerpt runs from index 2 up to 6. Without a hit, the first 2 *
    // length characters are returned; an empty keyword counts as no hit, or the row with length 5
    // would stop after abcde.
    expectTexts({
        {excerpt({"x", "E", "a"}, 2), "cdef…"},
        {excerpt({"b"}, 3), "abcd…"},
        {excerpt({"h"}, 2), "fghi…"},
        {excerpt({"i"}, 2), "ghij"},
        {excerpt({"e"}, INT_MAX), "abcdefghij"},
        {excerpt({"x"}, 2), "abcd…"},
        {excerpt({"", "x"}, 5), "abcdefghij"},
        {excerpt({}, 2), ""},
    });
}

TEST(Lists, SplitterIgnoresCaseOnlyOnceTheExactSeparatorOccurs)
{
    EXPECT_THAT(Utils::SplitString("1x2X3xx", "x"), ElementsAre("1", "2", "3", "", ""));
    EXPECT_THAT(Utils::SplitString("1X2", "x"), ElementsAre("1X2"));
    // The separator is plain text; as a pattern, the dot would match any character.
    EXPECT_THAT(Utils::SplitString("1.2", "."), ElementsAre("1", "2"));
    EXPECT_THAT(Utils::SplitString(" \t", "x"), ElementsAre());
    EXPECT_THAT(Utils::SplitString("a,b,c", ",", 2), ElementsAre("a", "b"));
    // With a count the list has exactly that size: surplus parts are dropped, and missing ones are
    // filled with empty text that is not null.
    EXPECT_FALSE(Utils::SplitString("a", ",", 2).at(1).isNull());
}

TEST(Lists, RepeatsAreJudgedAfterCuttingAndTrimming)
{
    EXPECT_THAT(Utils::SplitString(" a,a ,b", ",", true), UnorderedElementsAre("a", "b"));
    // Cutting to 2 characters comes first and gives "ab", "ab" and " a"; trimming turns the last
    // into "a", and then the repeat goes.
    EXPECT_THAT(Utils::SplitString("abc,abd, ab", ",", true, 2), UnorderedElementsAre("ab", "a"));
    // Without the removal of repeats, the length limit has no effect either.
    EXPECT_THAT(Utils::SplitString("abc,abc", ",", false, 2), ElementsAre("abc", "abc"));
    EXPECT_THAT(Utils::SplitString("a,bcde,bcde,fg", ",", true, 2, 3),
                UnorderedElementsAre("bcd", "fg"));
}

TEST(Lists, LengthFilterWritesIntoItsArgument)
{
    QStringList words{"a", "abcd", "ab"};
    // The two limits may come in either order: 3 and 2 keep lengths from 2 to 3. The caller's own
    // list is changed as well, a short entry becoming absent and a long one being cut.
    EXPECT_THAT(Utils::PadStringArray(words, 3, 2), ElementsAre("abc", "ab"));
    expectTexts({{words[0], absent}, {words[1], "abc"}});

    words = {"", "a"};
    const QStringList passed = Utils::PadStringArray(words, 0, 5);
    // The empty entry meets the minimum of 0 and counts towards the size, but it is not copied, so
    // the last slot stays absent.
    ASSERT_EQ(passed.size(), 2);
    expectTexts({{passed[0], "a"}, {passed[1], absent}});
}

TEST(Lists, SearchesDifferInTheirDefaultCaseRule)
{
    const QStringList names{"Ann", "Bob"};
    EXPECT_EQ(Utils::GetInArrayID("bob", names), 1);
    EXPECT_EQ(Utils::GetInArrayID("bob", names, false), -1);
    EXPECT_FALSE(Utils::InArray("bob", names));
    EXPECT_TRUE(Utils::InArray("Bob", "Ann,Bob"));
    EXPECT_FALSE(Utils::InArray("bob", "Ann;Bob", ";"));
    EXPECT_TRUE(Utils::InArray("bob", "Ann;Bob", ";", true));
    // Asks whether some element of the list occurs inside the text. "x," passes because its second
    // element is empty, and empty text occurs in any text.
    expectVerdicts([](const QString& list) { return Utils::IsCompriseStr("Hello", list, ","); },
                   {"x,ELL", "x,"}, {"x,y", "", absent});
}

TEST(Lists, AreJoined)
{
    expectTexts({
        {Utils::IntArrayToString({1, -2}, "; "), "1; -2"},
        {Utils::StringArrayToString({}, ","), ""},
        {Utils::MergeString("new", "old"), "old,new"},
        {Utils::MergeString("new", " ", ";"), "new"},
        {Utils::GetEmailList("a@b.cn，bad  c@d.com\t,e@f.org"), "a@b.cn,c@d.com,e@f.org"},
        {Utils::GetEmailList(" "), ""},
        {Utils::GetEmailHostName("a@b@Mail.CN"), "@mail.cn"},
        {Utils::GetEmailHostName("nobody"), ""},
    });
}

TEST(Lists, EachShuffleIsAnotherPermutation)
{
    std::vector<int> cards(60);
    std::iota(cards.begin(), cards.end(), 0);
    const auto shuffled = Utils::RandomArray(cards);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, cards));
    // Two fair shuffles of 60 different values agree once in 60!, roughly 10 to the 82nd, so this
    // does not fail by chance.
    EXPECT_NE(shuffled, Utils::RandomArray(cards));
    EXPECT_TRUE(Utils::RandomArray(QStringList()).isEmpty());
}

} // namespace
} // namespace orbicard::Brisma
