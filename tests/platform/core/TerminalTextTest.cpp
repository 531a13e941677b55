#include "platform/core/TerminalText.h"

#include <gtest/gtest.h>

namespace orbicard {
namespace {

TEST(TerminalTextTest, ShowsWhatWouldActOnTheTerminalAndKeepsTheRest)
{
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"plain name.glb", "plain name.glb"},
        {"青岚 模型 😀 café", "青岚 模型 😀 café"},
        {"a\x1b[2Jb", R"(a\x1b[2Jb)"},
        {"one\ntwo\rthree\tfour", R"(one\ntwo\rthree\tfour)"},
        {QString("nul:") + QChar(0) + "bell:\a del:\x7f", R"(nul:\x00bell:\x07 del:\x7f)"},
        // C1 controls, among them the one-character escape that some terminals obey.
        {"csi:\u009b2J nel:\u0085", R"(csi:\u009b2J nel:\u0085)"},
        {"line\u2028paragraph\u2029", R"(line\u2028paragraph\u2029)"},
        {"txt.\u202egpj", R"(txt.\u202egpj)"},
        // Without this, a name could spell an escape that its reader takes for a real one.
        {R"(a\x1b\n)", R"(a\\x1b\\n)"},
        {QString::fromUtf8("bad:\xff\xfe."), "bad:\uFFFD\uFFFD."},
        {"lone:" + QString(QChar(0xD800)), "lone:\uFFFD"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(terminalText(row.text), row.shown) << row.text.toStdString();
}

// Every kind of character that must be shown escaped, each on its own, so that leaving any one of
// them out of the escaping fails here.
TEST(TerminalTextTest, EscapesEveryControlSeparatorAndReorderingMark)
{
    const struct {
        char32_t point;
        const char* what;
    } escaped[] = {
        {0x2028, "line separator"},
        {0x2029, "paragraph separator"},
        {0x202A, "left-to-right embedding"},
        {0x202B, "right-to-left embedding"},
        {0x202C, "pop directional formatting"},
        {0x202D, "left-to-right override"},
        {0x202E, "right-to-left override"},
        {0x2066, "left-to-right isolate"},
        {0x2067, "right-to-left isolate"},
        {0x2068, "first strong isolate"},
        {0x2069, "pop directional isolate"},
        {0x200E, "left-to-right mark"},
        {0x200F, "right-to-left mark"},
        {0x061C, "Arabic letter mark"},
    };
    for (const auto& row : escaped) {
        const QString shown = "\\u" + QString::number(row.point, 16).rightJustified(4, u'0');
        EXPECT_EQ(terminalText("a" + QString::fromUcs4(&row.point, 1) + "b").toStdString(),
                  ("a" + shown + "b").toStdString())
            << row.what;
    }

    // Every C0 and C1 control and DEL; line feed, carriage return and tab have short forms.
    for (char32_t point = 0; point < 0xA0; ++point) {
        if ((point >= 0x20 && point < 0x7F) || point == u'\n' || point == u'\r' || point == u'\t')
            continue;
        const QString shown = point < 0x80
                                  ? "\\x" + QString::number(point, 16).rightJustified(2, u'0')
                                  : "\\u" + QString::number(point, 16).rightJustified(4, u'0');
        EXPECT_EQ(terminalText("a" + QString::fromUcs4(&point, 1) + "b").toStdString(),
                  ("a" + shown + "b").toStdString())
            << "U+" << QString::number(point, 16).toStdString();
    }

    // Their neighbours are text: right-to-left letters, and the joiners of emoji and scripts.
    for (const QString& kept :
         {QString("ملف שם"), QString("👨\u200D👩\u200D👧"), QString("क्\u200Cष"), QString("a\u00A0b")})
        EXPECT_EQ(terminalText(kept).toStdString(), kept.toStdString());
}

} // namespace
} // namespace orbicard
