/*
 * Runs HTTP requests in the background in two ways, as futures from HttpClient::send and as
 * HttpTransfer objects, against servers of its own. One server answers normally, while `halting`
 * stops in the middle of its body, which keeps a request open for as long as a test needs it.
 * Tests first wait until the requests have arrived, and then abort, drop or cancel them or shut
 * everything down.
 */
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"
#include "support/LoopFixture.h"
#include "support/net/TestServer.h"

#include <deque>

namespace orbicard {
namespace {

class BackgroundRequestTest : public LoopFixture {
protected:
    TestServer server;
    HttpClient client;
    // Rises only after `stall` has returned, and so stands for connections that have ended.
    std::atomic<int> hangUps = 0;
    RawServer halting{[this](const ServedRequest&, ServerConnection& connection) {
        // Two of the eight promised bytes make a progress of 2 / 8 = 0.25, which a float holds
        // exactly.
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
        connection.stall();
        ++hangUps;
    }};
};

TEST_F(BackgroundRequestTest, AClientAddsItsHeadersUnlessTheRequestHasItsOwn)
{
    server.on("/", {.body = "hello"});
    client.setDefaultHeader("X-One", "old");
    // Header names ignore case, so this replaces the value above instead of adding a second
    // header.
    client.setDefaultHeader("x-one", "1");
    client.setDefaultHeader("X-Two", "default");

    EXPECT_EQ(client.send({.url = server.url(), .headers = {{"X-Two", "2"}}}).result().body,
              "hello");
    EXPECT_EQ(server.lastRequest().headers.value("X-One"), "1");
    EXPECT_EQ(server.lastRequest().headers.value("X-Two"), "2");
}

TEST_F(BackgroundRequestTest, AFutureFailsWithTheTransportsErrorOrTheReaders)
{
    // An exception type of its own shows whether the reader or the transport failed.
    const auto reject = [](const HttpResponse&) -> int { throw std::domain_error("unreadable"); };
    EXPECT_THROW(client.send({.url = server.url()}, reject).waitForFinished(), std::domain_error);
    server.stop();
    EXPECT_THROW(client.send({.url = server.url()}, reject).waitForFinished(), HttpError);
}

TEST_F(BackgroundRequestTest, ATransferShowsItsProgressUntilItIsAborted)
{
    HttpTransfer transfer({.url = halting.url()});
    ASSERT_TRUE(runUntil([&] { return transfer.progress() == 0.25F; }));
    EXPECT_FALSE(transfer.isDone());

    transfer.abort();
    ASSERT_TRUE(runUntil([&] { return transfer.isDone(); }));
    EXPECT_EQ(transfer.response().errorText(), "Request aborted");
}

TEST_F(BackgroundRequestTest, GivingUpClosesTheConnection)
{
    auto transfer = std::make_unique<HttpTransfer>(HttpRequest{.url = halting.url()});
    QFuture<HttpResponse> future = client.send({.url = halting.url()});
    // Both requests must have arrived, or there would be fewer than two connections to hang up.
    ASSERT_TRUE(runUntil([&] { return halting.requestCount() == 2; }));

    transfer.reset();
    future.cancel();
    EXPECT_TRUE(runUntil([&] { return hangUps == 2; }));
}

TEST_F(BackgroundRequestTest, ManyTransfersPassAStalledOneOnAFewConnections)
{
    constexpr int atOnce = 10;
    // Each answer repeats its request's path, so answers that were mixed up would be noticed.
    server.handle(
        "*", [](const ServedRequest& request) { return Reply{.body = request.target.toUtf8()}; });
    // Stays open until the test ends, alongside all the rounds.
    const HttpTransfer stalled({.url = halting.url()});

    for (int round = 0; round < 20; ++round) {
        // A deque builds its elements in place and does not move them when it grows.
        std::deque<HttpTransfer> transfers;
        for (int i = 0; i < atOnce; ++i)
            transfers.emplace_back(
                HttpRequest{.url = server.url(QString("/%1/%2").arg(round).arg(i))});
        for (const HttpTransfer& transfer : transfers) {
            ASSERT_TRUE(runUntil([&] { return transfer.isDone(); }));
            EXPECT_EQ(server.url(transfer.response().body), transfer.url());
        }
    }
    // The 200 requests must reuse connections, at most one for each transfer of a round.
    EXPECT_LE(server.connectionCount(), atOnce);
}

TEST_F(BackgroundRequestTest, AShutDownEndsEverythingBeforeItReturns)
{
    std::atomic<int> completions = 0;
    const HttpTransfer transfer({.url = halting.url()}, [&](const auto&) { ++completions; });
    QFuture<HttpResponse> future = client.send({.url = halting.url()});
    ASSERT_TRUE(runUntil([&] { return halting.requestCount() == 2; }));

    Http::shutDown();
    // Read without running the loop again, so the completion must have happened inside `shutDown`.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(transfer.isDone());
    ASSERT_TRUE(future.isFinished());
    EXPECT_THROW(future.waitForFinished(), HttpError);
    // A transfer that is started after the shutdown is done at once, although this server would
    // answer.
    EXPECT_TRUE(HttpTransfer({.url = server.url()}).isDone());
}

} // namespace
} // namespace orbicard
