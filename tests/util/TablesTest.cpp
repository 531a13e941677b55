/*
 * Checks the tables behind content types and pinyin, first by samples and then, for pinyin, across
 * a whole range of code points. The last test also reads pyValue and pyName directly, which ties
 * these parallel arrays to what ConvertE returns.
 */
#include "util/Cases.h"
#include "util/Utils.h"
#include "util/detail/Gbk.h"

namespace orbicard::Brisma {
namespace {

// Keys are case sensitive and carry no dot: IVF is found and ivf is not, while jpg is found and
// JPG is not. A miss gives the generic type, not empty text.
TEST(ContentTypes, AreLookedUpExactly)
{
    const QString unknown = "application/octet-stream";
    expectTexts({
        {Utils::GetContentType("jpg"), "image/jpeg"},
        {Utils::GetContentType("xslt"), "text/xml"},
        {Utils::GetContentType("jpe"), "application/x-jpe"},
        {Utils::GetContentType("x_b"), "application/x-x_b"},
        {Utils::GetContentType("IVF"), "video/x-ivf"},
        {Utils::GetContentType("907"), "drawing/907"},
        {Utils::GetContentType("ivf"), unknown},
        {Utils::GetContentType("JPG"), unknown},
        {Utils::GetContentType(".txt"), unknown},
        {Utils::GetContentType(""), unknown},
    });
}

TEST(Pinyin, SpellsTheFirstLevelAndLeavesEverythingElse)
{
    expectTexts({
        {Utils::ConvertE("中国a1，深圳"), "ZhongGuoa1，ShenZhen"},
        {Utils::ConvertE("啊座"), "AZuo"},
        {Utils::ConvertE("擦怖"), "CaBu"}, // A row's first code, and the one below it.
        {Utils::ConvertE("岚"), "岚"},     // The second level.
        {Utils::ConvertE("丂"), "丂"},     // Below the table.
        {Utils::ConvertE("盄"), "盄"},     // Between two rows of the first level.
        {Utils::ConvertE("😀"), "😀"},
        {Utils::ConvertE(""), ""},
        {Utils::GetPYChar("中国"), "Z"},
        {Utils::GetPYChar("啊"), "A"},
        {Utils::GetPYChar("骏"), "J"},
        {Utils::GetPYChar("岚"), "*"},
        {Utils::GetPYChar("盄"), "*"},
        {Utils::GetPYChar("a中"), "*"},
        {Utils::GetPYChar(""), "*"},
    });
}

TEST(Pinyin, CoversExactlyTheFirstLevelAndOneMore)
{
    int spelled = 0;
    for (char16_t code = 0x4E00; code <= 0x9FA5; ++code)
        spelled += Public::ConvertE(QChar(code)) != QChar(code);
    // The first level of GB2312 has 3755 characters, and exactly one character beyond it is
    // spelled too.
    EXPECT_EQ(spelled, 3755 + 1);

    for (std::size_t row = 0; row < Utils::pyValue.size(); ++row) {
        // Codes are stored as the two GBK bytes minus 65536. Bytes B0 A1 make 45217, stored as
        // -20319; adding 65536 restores them for the split into high and low byte.
        const int code = Utils::pyValue[row] + 65536;
        const QString first = fromGbk(QByteArray().append(char(code >> 8)).append(char(code)));
        EXPECT_EQ(Public::ConvertE(first).toStdString(), Utils::pyName[row]);
    }
}

} // namespace
} // namespace orbicard::Brisma
