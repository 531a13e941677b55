/*
 * Writes one warning that holds an escape sequence, a line feed and a tab, then compares its
 * terminal echo with the stored entry.
 */
#include "platform/core/Log.h"
#include "support/TerminalCapture.h"

#include <gmock/gmock.h>

namespace orbicard {
namespace {

TEST(LogTest, ALineOnTheTerminalCannotActOnItButIsKeptAsWritten)
{
    Log::setEcho(true);
    TerminalCapture terminal;
    Log::write({Log::Level::Warning, "from the server: \x1b[2J\nerror: forged", "a\tb"});
    EXPECT_THAT(terminal.linesWith("from the server"),
                testing::ElementsAre(R"(warning: from the server: \x1b[2J\nerror: forged [a\tb])"));
    // Escaping belongs to the echo; the stored text keeps its raw characters.
    EXPECT_EQ(Log::recent().back().text, "from the server: \x1b[2J\nerror: forged");
}

} // namespace
} // namespace orbicard
