/*
 * Starts a server whose handler throws an error that quotes the request body, and checks that the
 * client gets an internal error while the terminal shows the text with its control characters
 * escaped.
 */
#include "demo/service/HttpServer.h"
#include "support/TerminalCapture.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <stdexcept>

namespace orbicard::demo {
namespace {

using testing::ElementsAre;

TEST(HttpServerTest, ShowsAFailureThatQuotesTheRequestEscaped)
{
    HttpServer server;
    // Port 0 lets the system pick a free port, which the client then asks for.
    ASSERT_TRUE(server.bind(0));
    server.start([](const ServedRequest& request) -> Answer {
        throw std::runtime_error("no album named " + request.body);
    });
    TerminalCapture terminal;
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Result answer =
        client.Post("/api/album", "x\x1b[2J\r\nforged line\u202e\u2066", "text/plain");
    server.stop();

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, Answer::InternalError);
    // The raw strings expect literal backslashes, so the line break in the body cannot begin a
    // second terminal line.
    EXPECT_THAT(terminal.linesWith("no album"),
                ElementsAre(R"(Cannot answer a request: no album named x\x1b[2J\r\nforged line)"
                            R"(\u202e\u2066)"));
}

} // namespace
} // namespace orbicard::demo
