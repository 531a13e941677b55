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

} // namespace
} // namespace orbicard
