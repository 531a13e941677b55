/*
 * Runs the downloader against small local servers and compares the stored file, the callback, the
 * progress and the end state. TestServer gives well-formed answers, while RawServer sends literal
 * bytes so that broken ones can be staged. Most tests go through start(), which replaces the
 * previous download, and awaitEnd(), which also checks that callback, progress and isDone agree. A
 * download first asks with HEAD for the length and then with GET for the bytes that the local file
 * lacks.
 */
#include "ar/loading/HttpDownLoad.h"
#include "platform/core/Files.h"
#include "support/LoopFixture.h"
#include "support/net/TestServer.h"

#include <QFile>
#include <QTemporaryDir>

namespace orbicard {
namespace {

const QByteArray remote = "0123456789";

class HttpDownLoadTest : public LoopFixture {
protected:
    void start(const QString& url, const QString& name = "file")
    {
        // emplace() destroys the earlier download before the flag is cleared, so a callback from
        // that one does not count for the new one.
        download.emplace();
        wasCalledBack = false;
        download->DownLoad(url, folder.filePath("new"), name, [this] { wasCalledBack = true; });
    }

    /// Whether the download ended as done, in all the ways that tell so.
    bool awaitEnd()
    {
        EXPECT_TRUE(runUntil([&] { return download->hasEnded(); }));
        EXPECT_EQ(wasCalledBack, download->isDone);
        EXPECT_EQ(download->progress == 1, download->isDone);
        return download->isDone;
    }

    void store(const QByteArray& bytes) { ASSERT_TRUE(Files::writeAtomically(path, bytes)); }
    // Gives "missing" for an absent file, which tells it apart from an empty one.
    [[nodiscard]] QByteArray stored() const { return Files::read(path).value_or("missing"); }

    QTemporaryDir folder;
    const QString path = folder.filePath("new/file");
    std::atomic<bool> wasCalledBack = false;
    // Declared last and so destroyed first, while the folder and the flag that its callback writes
    // still exist.
    std::optional<HttpDownLoad> download;
};

/// Answers HEAD with `head` and GET with `get`, and hangs up after the latter.
RawServer::Script answering(QByteArray head, QByteArray get)
{
    return [=](const ServedRequest& request, ServerConnection& client) {
        client.send(request.method == "HEAD" ? head : get);
        if (request.method != "HEAD")
            client.cut();
    };
}

const QByteArray tenBytes = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
// Gives no length, so the body ends when the connection closes.
const QByteArray noLength = "HTTP/1.1 200 OK\r\n\r\n";
const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

TEST_F(HttpDownLoadTest, AsksOnlyForWhatIsMissing)
{
    // Pairs the local bytes with the range expected in the last request. Four bytes on disk ask
    // for "bytes=4-", a complete file asks for nothing, and one longer than the remote is fetched
    // again from 0.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "bytes=0-"}, {"0123", "bytes=4-"}, {remote, ""}, {"far longer than that", "bytes=0-"}};
    for (const auto& [local, range] : cases) {
        SCOPED_TRACE(local.data());
        TestServer server;
        server.on("/f", {.body = remote});
        if (!local.isEmpty())
            store(local);
        start(server.url("/f"));
        EXPECT_TRUE(awaitEnd());
        EXPECT_EQ(stored(), remote);
        // HEAD alone settles that a file is complete; otherwise a GET follows.
        EXPECT_EQ(server.requestCount(), range.isEmpty() ? 1 : 2);
        EXPECT_EQ(server.lastRequest().headers.value("Range"), range);
    }
}

TEST_F(HttpDownLoadTest, NoOddAnswerCorruptsTheFileOrPassesForWhole)
{
    // The local file holds "0123" before each case. A server that ignores the range sends all ten
    // bytes, which must replace the file, as appending would give "01230123456789". Refusals and a
    // range that starts at 0 instead of 4 leave the file alone. A body cut short keeps what
    // arrived, for a later resume, but one longer than the length from HEAD leaves the file empty.
    const struct {
        const char* name;
        QByteArray head;
        QByteArray get;
        bool isDone;
        QByteArray file;
    } cases[] = {
        {"range ignored", tenBytes, tenBytes + remote, true, remote},
        {"no length", noLength, chunked + "a\r\n" + remote + "\r\n0\r\n\r\n", true, remote},
        {"no length, cut", noLength, chunked + "2\r\n01\r\n", false, "01"},
        {"empty file", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "", true, ""},
        {"HEAD refused", "HTTP/1.1 404 No\r\nContent-Length: 4\r\n\r\n", "", false, "0123"},
        {"error body", tenBytes, "HTTP/1.1 500 No\r\nContent-Length: 6\r\n\r\nbroken", false,
         "0123"},
        {"cut", tenBytes, tenBytes + "01234", false, "01234"},
        {"ends early", tenBytes, noLength + "01234", false, "01234"},
        {"runs over", tenBytes, noLength + remote + "more", false, ""},
        {"other range", tenBytes,
         "HTTP/1.1 206 OK\r\nContent-Range: bytes 0-5/10\r\nContent-Length: 6\r\n\r\n012345", false,
         "0123"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const RawServer server(answering(each.head, each.get));
        store("0123");
        start(server.url("/f"));
        EXPECT_EQ(awaitEnd(), each.isDone);
        EXPECT_EQ(stored(), each.file);
    }
}

TEST_F(HttpDownLoadTest, TheLastByteOfALargeFileStillCounts)
{
    // As floats, this length and the one before it are the same number.
    constexpr qint64 length = 100'000'000;
    store("");
    // Two bytes are missing and the server sends one, so 99,999,999 of 100,000,000 are there.
    // awaitEnd() also demands that progress is not 1, though the plain quotient would round to 1
    // as a float.
    ASSERT_TRUE(QFile::resize(path, length - 2));
    const RawServer server(
        answering("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n",
                  "HTTP/1.1 206 OK\r\nContent-Range: bytes 99999998-99999999/100000000\r\n\r\nx"));
    start(server.url("/f"));
    EXPECT_FALSE(awaitEnd());
    EXPECT_GT(download->progress, 0.99F);
}

TEST_F(HttpDownLoadTest, AStalledDownloadEndsWhenStoppedDestroyedOrTimedOut)
{
    // "/silent" never answers. Other addresses answer HEAD, then send five of ten bytes and hang.
    const RawServer server([](const ServedRequest& request, ServerConnection& client) {
        if (request.path() != "/silent")
            client.send(tenBytes + (request.method == "GET" ? "01234" : ""));
        if (request.path() == "/silent" || request.method == "GET")
            client.stall();
    });
    start(server.url("/f"));
    ASSERT_TRUE(runUntil([&] { return download->progress == 0.5F; }));
    // Closing ends the download as not done and keeps the five bytes.
    download->Close();
    EXPECT_FALSE(awaitEnd());
    EXPECT_EQ(stored(), "01234");

    start(server.url("/silent"));
    // The first download made two requests, so the third is the HEAD to "/silent". The next
    // start() then destroys a download that is still waiting for its headers.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 3; }));
    start(server.url("/f"));
    // Nobody stops this one, so it has to end by its own timeout.
    EXPECT_FALSE(awaitEnd());
}

TEST_F(HttpDownLoadTest, FailsOnAFullDiskAndForANameThatLeavesItsFolder)
{
    TestServer server;
    server.on("/f", {.body = remote});
    // From the folder "new" this name would lead to "escaped" one level up, where the check below
    // looks.
    start(server.url("/f"), "../escaped");
    EXPECT_FALSE(awaitEnd());
    EXPECT_FALSE(QFile::exists(folder.filePath("escaped")));

    // Makes sure that the folder "new" exists, as the link is created in it. On Linux /dev/full
    // refuses every write as a full disk would.
    store("");
    ASSERT_TRUE(QFile::link("/dev/full", folder.filePath("new/full")));
    start(server.url("/f"), "full");
    EXPECT_FALSE(awaitEnd());
    // The last request being a GET shows that the failure came with writing, not earlier.
    EXPECT_EQ(server.lastRequest().method, "GET");
}

} // namespace
} // namespace orbicard
