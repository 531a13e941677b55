/*
 * Checks the blocking calls Http::fetch and Http::stream against local servers: what goes out on
 * the wire, how answers, redirects and files are read, and which HttpFailure each kind of trouble
 * gives. TestServer gives proper answers and records the requests, and RawServer runs a script
 * that can stall, cut the connection or send nonsense. Several tests also look at connection or
 * request counts, because a request that must be refused should never reach a server.
 */
#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "support/LoopFixture.h"
#include "support/net/TestServer.h"

#include <sys/stat.h>

#include <future>

namespace orbicard {
namespace {

using namespace testing;

class HttpTest : public LoopFixture {
protected:
    void redirect(const QString& path, const QString& location, int status = 302)
    {
        // A test that gets the body "moved" knows that the redirect was not followed.
        server.on(path, {.status = status, .headers = {{"Location", location}}, .body = "moved"});
    }

    TestServer server;
};

/// Answers with `start` and then falls silent.
RawServer::Script stallAfter(const QByteArray& start)
{
    // The script keeps its own copy of `start`, as it runs after this function has returned.
    return [start](const ServedRequest&, ServerConnection& client) {
        client.send(start);
        client.stall();
    };
}

// Promises eight bytes and delivers four.
const QByteArray halfAnAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf";

TEST_F(HttpTest, AnAddressTravelsAsItWasWritten)
{
    // Escapes that are already there keep even their lower case, and a `?` without a query stays.
    // Only what may not stand in a request line is encoded, so the line break of the last case
    // can't begin a header of its own.
    const std::pair<QString, QString> cases[] = {{"/a?x=%e7%A7%7e+b", "/a?x=%e7%A7%7e+b"},
                                                 {"/list?", "/list?"},
                                                 {"/cover.jpg!w800", "/cover.jpg!w800"},
                                                 {"/青 花.jpg", "/%E9%9D%92%20%E8%8A%B1.jpg"},
                                                 {"/a\r\nX: y", "/a%0D%0AX:%20y"}};
    for (const auto& [written, sent] : cases) {
        EXPECT_FALSE(Http::fetch({.url = server.url(written)}).failed());
        EXPECT_EQ(server.lastRequest().target, sent);
    }
}

TEST_F(HttpTest, SendsMethodHeadersAndBodyWithNothingAdded)
{
    // 2,000,000 letters, a zero byte and three more letters make the 2,000,004 of the expected
    // Content-Length. The zero shows that the body is not taken for a string that ends there.
    const QByteArray body = QByteArray(2'000'000, 'x') + '\0' + "end";
    Http::fetch({.method = "PATCH",
                 .url = server.url("/p"),
                 .headers = {{"Accept", "a/b"}, {"X-Empty", ""}},
                 .body = body,
                 .version = HttpVersion::Http1_0});

    const ServedRequest request = server.lastRequest();
    // Compares everything before the body, so that any header the client added by itself would
    // show. The section of the URL after its second slash is the host with its port.
    EXPECT_EQ(request.bytes.chopped(request.body.size()),
              "PATCH /p HTTP/1.0\r\nHost: " + server.url().section('/', 2).toUtf8() +
                  "\r\nAccept: a/b\r\nX-Empty:\r\nContent-Length: 2000004\r\n\r\n");
    // Compared as a bool, so that a failure does not print two megabytes.
    EXPECT_TRUE(request.body == body);
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerWithItsHeadersAndBody)
{
    // The same header comes twice in different case, and its values must be joined in order with a
    // comma.
    server.on("/gone", {.status = 404,
                        .headers = {{"Cache-Control", "public"}, {"cache-control", "max-age=5"}},
                        .body = "no such"});
    const HttpResponse response = Http::fetch({.url = server.url("/gone")});

    // `failed` is about getting an answer at all and `succeeded` about its status, so a 404 is
    // neither.
    EXPECT_FALSE(response.failed());
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.errorText(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(response.headers.value("CACHE-CONTROL"), "public, max-age=5");
    EXPECT_EQ(response.body, "no such");
}

TEST_F(HttpTest, HeadAndARangedStreamShareOneConnection)
{
    server.on("/file", {.body = "0123456789"});
    // The length comes from the header, since an answer to HEAD has no body.
    EXPECT_EQ(Http::fetch({.method = "HEAD", .url = server.url("/file")}).contentLength(), 10);

    QByteArray seen;
    const HttpReceiver receiver{
        .onHead =
            [&](const HttpResponse& head) {
                // The size stands for "go on": it is not zero, because `seen` has just grown.
                return (seen += QByteArray::number(head.status) + ':').size();
            },
        .onData = [&](QByteArrayView chunk) { return seen.append(chunk).size(); }};
    const HttpResponse response =
        Http::stream({.url = server.url("/file"), .headers = {{"Range", "bytes=4-"}}}, receiver);

    // The range starts at offset 4, which leaves six of the ten bytes.
    EXPECT_EQ(seen, "206:456789");
    // What the receiver has taken is not collected a second time.
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(HttpTest, AReceiverCanRefuseOrThrow)
{
    server.on("/file", {.body = "data"});
    const HttpRequest request{.url = server.url("/file")};

    const HttpResponse refused =
        Http::stream(request, {.onHead = [](const auto&) { return false; }});
    EXPECT_EQ(refused.failure, HttpFailure::Aborted);
    EXPECT_EQ(refused.body, "");
    // The exception has to come out of `stream` with its own type rather than as a failed
    // response.
    EXPECT_THROW(
        Http::stream(request, {.onData = [](auto) -> bool { throw std::length_error("full"); }}),
        std::length_error);
    // Neither the refusal nor the exception may spoil the requests that follow.
    EXPECT_EQ(Http::fetch(request).body, "data");
}

TEST_F(HttpTest, RequestsThatCouldDoHarmAreNeverSent)
{
    // In order: no address, no scheme, a scheme that is not supported, a file without permission,
    // a file with a method other than reading, and line breaks in the method, in a header's value
    // and in a header's name. A line break would let one field add lines to the request.
    const HttpRequest cases[] = {{.url = ""},
                                 {.url = server.url().section('/', 2)},
                                 {.url = server.url().replace("http", "gopher")},
                                 {.url = "file:///etc/hostname"},
                                 {.method = "PUT", .url = "file:///nowhere", .allowFile = true},
                                 {.method = "GET / HTTP/1.1\r\n", .url = server.url()},
                                 {.url = server.url(), .headers = {{"ETag", "a\r\nX-Evil: 1"}}},
                                 {.url = server.url(), .headers = {{"A: b\nC", "d"}}}};
    for (const HttpRequest& request : cases)
        EXPECT_EQ(Http::fetch(request).failure, HttpFailure::InvalidRequest)
            << qPrintable(request.url);
    // The checks come before connecting, not merely before sending.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(HttpTest, ReadsAFileOnlyWhereAskedToAndNeverThroughARedirect)
{
    const QTemporaryDir folder;
    // `%41` would become `A` if it were decoded, and `#` or `?` would cut the path short. The path
    // goes into the address unescaped and must be taken literally.
    const QString path = folder.filePath("青 100%41#?.bin");
    ASSERT_TRUE(Files::writeAtomically(path, "local"));

    // The path itself begins with a slash, so the addresses have three and four slashes in a row.
    for (const QString prefix : {"file://", "file:///"}) {
        const HttpResponse response = Http::fetch({.url = prefix + path, .allowFile = true});
        EXPECT_TRUE(response.succeeded());
        EXPECT_EQ(response.body, "local");
    }
    // Opening a pipe that has no writer can block for ever, so it must be refused without waiting.
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    for (const QString name : {"missing", "pipe", "."})
        EXPECT_TRUE(
            Http::fetch({.url = "file://" + folder.filePath(name), .allowFile = true}).failed());

    // Permission to read files holds for the address that was asked for, not for one that a server
    // names.
    redirect("/away", "file://" + path);
    EXPECT_EQ(Http::fetch({.url = server.url("/away"), .allowFile = true}).body, "moved");
}

TEST_F(HttpTest, FollowsOnlyTheRedirectsThatItsPolicyAllows)
{
    // A second server has another port and is therefore another origin.
    TestServer other;
    other.on("/end", {.body = "there"});
    server.on("/a/end", {.body = "here"});
    // A relative location, which is resolved against `/a/near` and so leads to `/a/end`.
    redirect("/a/near", "end");
    redirect("/far", other.url("/end"));
    // The body tells where the request ended: "moved" at the redirect itself, "here" on the same
    // server, "there" on the other.
    const auto bodyOf = [&](const QString& path, Redirects policy) {
        return Http::fetch({.url = server.url(path),
                            .headers = {{"Authorization", "secret"}},
                            .redirects = policy})
            .body;
    };

    EXPECT_EQ(bodyOf("/a/near", Redirects::Never), "moved");
    EXPECT_EQ(bodyOf("/a/near", Redirects::SameOrigin), "here");
    EXPECT_EQ(server.lastRequest().headers.value("Authorization"), "secret");
    EXPECT_EQ(bodyOf("/far", Redirects::SameOrigin), "moved");
    // The other server must not even be contacted when the policy refuses it.
    EXPECT_EQ(other.connectionCount(), 0);
    EXPECT_EQ(bodyOf("/far", Redirects::Follow), "there");
    // Credentials stay behind when a redirect leads to another origin.
    EXPECT_FALSE(other.lastRequest().headers.contains("Authorization"));

    redirect("/loop", "/loop");
    EXPECT_EQ(Http::fetch({.url = server.url("/loop")}).errorText(), "Too many redirects");
}

TEST_F(HttpTest, ARedirectedPostKeepsItsBodyOnlyWhenTheStatusSaysSo)
{
    // After 302 and 303 the method becomes GET and the body is dropped, hence nothing follows the
    // space. 307 repeats the request as it was.
    for (const auto& [status, expected] :
         {std::pair(302, "GET "), {303, "GET "}, {307, "POST form"}}) {
        redirect("/from", "/to", status);
        Http::fetch({.method = "POST", .url = server.url("/from"), .body = "form"});
        EXPECT_EQ(server.lastRequest().target, "/to");
        EXPECT_EQ(server.lastRequest().method + ' ' + server.lastRequest().body, expected);
    }
}

TEST_F(HttpTest, AnAnswerCutShortIsAFailure)
{
    // The connection ends before any byte, within the headers, within a body of known length,
    // after a chunk without the closing empty one, and after something that is not HTTP.
    for (const QByteArray& start :
         {QByteArray(), QByteArray("HTTP/1.1 200 OK\r\nServer: x\r\n"), halfAnAnswer,
          QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n"),
          QByteArray("no HTTP at all\r\n\r\n")}) {
        const RawServer broken([&](const ServedRequest&, ServerConnection& client) {
            client.send(start);
            client.cut();
        });
        const HttpResponse response = Http::fetch({.url = broken.url()});
        EXPECT_EQ(response.failure, HttpFailure::Transport) << start.constData();
        EXPECT_THROW(response.throwIfFailed(), HttpError);
    }
}

TEST_F(HttpTest, AnEndlessBodyIsCutOffAtTheLimit)
{
    // Without a Content-Length the size is not known beforehand, so the limit must be applied to
    // the bytes as they arrive. `send` turns false once the client has gone, which ends the loop.
    const RawServer endless([](const ServedRequest&, ServerConnection& client) {
        client.send("HTTP/1.1 200 OK\r\n\r\n");
        while (client.send(QByteArray(4096, 'x'))) {
        }
    });
    EXPECT_EQ(Http::fetch({.url = endless.url(), .maxBodyBytes = 100'000}).failure,
              HttpFailure::TooLarge);
}

TEST_F(HttpTest, EachTimeOutEndsTheSilenceThatItWatches)
{
    // Sends nothing at all, while the next server falls silent within its body.
    const RawServer mute(stallAfter({}));
    const RawServer halting(stallAfter(halfAnAnswer));
    // Each request sets a single limit. `responseTimeout` is tried on the silence before an answer
    // and `readTimeout` on the one within it, while `stallTimeout` must end both.
    const HttpRequest cases[] = {{.url = mute.url(), .timeout = 20ms},
                                 {.url = mute.url(), .responseTimeout = 20ms},
                                 {.url = mute.url(), .stallTimeout = 20ms},
                                 {.url = halting.url(), .readTimeout = 20ms},
                                 {.url = halting.url(), .stallTimeout = 20ms}};
    for (const HttpRequest& request : cases)
        EXPECT_EQ(Http::fetch(request).failure, HttpFailure::TimedOut);
}

TEST_F(HttpTest, AStopOrAShutDownEndsACallToASilentServer)
{
    const RawServer silent(stallAfter(halfAnAnswer));
    std::atomic<bool> stop = false;
    // The call blocks, so it gets a thread of its own while the test keeps the loop running.
    auto stopped =
        std::async(std::launch::async, [&] { return Http::fetch({.url = silent.url()}, &stop); });
    auto unstoppable =
        std::async(std::launch::async, [&] { return Http::fetch({.url = silent.url()}); });
    // Both calls must be waiting for the rest of the body before the flag is set.
    EXPECT_TRUE(runUntil([&] { return silent.requestCount() == 2; }));

    stop = true;
    EXPECT_EQ(stopped.get().failure, HttpFailure::Aborted);
    // The flag belongs to one call and must not end the other. A wait of zero just asks whether
    // the call has returned.
    EXPECT_EQ(unstoppable.wait_for(0s), std::future_status::timeout);

    Http::shutDown();
    EXPECT_EQ(unstoppable.get().failure, HttpFailure::Aborted);
    // A shutdown also holds for later calls, even to a server that would answer.
    EXPECT_EQ(Http::fetch({.url = server.url()}).failure, HttpFailure::Aborted);
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForTheRightHost)
{
    const TestAuthority authority;
    // This certificate should pass. The next has the right authority but the name of another host,
    // and the third comes from a different authority.
    TestServer genuine(authority.issue());
    TestServer misnamed(authority.issue("DNS:other.test"));
    TestServer forged(TestAuthority().issue());
    genuine.on("/", {.body = "safe"});

    // Until the authority's file is set, even the genuine server is refused.
    EXPECT_EQ(Http::fetch({.url = genuine.url()}).failure, HttpFailure::Transport);
    Http::setCaFile(authority.caFile());
    EXPECT_EQ(Http::fetch({.url = genuine.url()}).body, "safe");
    for (const TestServer* refused : {&misnamed, &forged}) {
        EXPECT_EQ(Http::fetch({.url = refused->url()}).failure, HttpFailure::Transport);
        // The handshake fails before the request is sent, so nothing of it reaches the wrong
        // server.
        EXPECT_EQ(refused->requestCount(), 0);
    }
}

} // namespace
} // namespace orbicard
