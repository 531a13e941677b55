/*
 * Runs GHttpDown against a local raw server whose answers are scripted byte by byte, including
 * broken ones. A download starts in its constructor and goes on while the test runs the event
 * loop, until finishDown or error is set. The tests then check the counters, the log and the files
 * left in the folder, to show when it tries again, when it gives up, and that an unfinished
 * download does not replace an existing file.
 */
#include "support/net/RawServer.h"
#include "util/FolderFixture.h"
#include "util/GHttpDown.h"

namespace orbicard::Brisma {
namespace {

using testing::ElementsAre;

class BackgroundDownload : public FolderFixture {
protected:
    /// Gives each request the next answer, and the last one from then on; then hangs up.
    static RawServer::Script answering(QByteArrayList answers)
    {
        // The counter sits behind a shared pointer so that copies of this script count together
        // and the lambda, which is const, can still advance it. It is atomic in case requests are
        // served on another thread.
        return [answers, next = std::make_shared<std::atomic<int>>()](const ServedRequest&,
                                                                      ServerConnection& client) {
            // Past the end of the list, value() returns its second argument, the last answer.
            client.send(answers.value((*next)++, answers.last()));
            // Hanging up is what ends a body without a Content-Length, and what breaks off one
            // that is shorter than announced.
            client.cut();
        };
    }

    bool ends(const GHttpDown& download)
    {
        return runUntil([&] { return download.finishDown || download.error; });
    }

    // Announces 10 bytes but carries 4, so the transfer breaks off.
    const QByteArray half = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";
    // A complete answer that fails by its status alone.
    const QByteArray refusal = "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops";
};

TEST_F(BackgroundDownload, StartsAfreshUntilTheFileIsWhole)
{
    // The first two answers cost one error each and the third succeeds.
    const RawServer server(
        answering({half, refusal, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole"}));
    GHttpDown download(server.url("/"), path("file"));
    EXPECT_TRUE(download.begin);
    ASSERT_TRUE(ends(download));

    EXPECT_TRUE(download.finishDown);
    EXPECT_EQ(read("file"), "whole");
    EXPECT_EQ(download.errorCount, 2);
    // Counts the final attempt only; the 4 bytes of each failed answer are not added.
    EXPECT_EQ(download.down_size, 5);
    EXPECT_EQ(download.max_size, 5);
    // Cancelling after the end is allowed and merely logs that nothing was running.
    download.webClient_Cancel();
    EXPECT_THAT(logged(), ElementsAre("Busy?:False"));
}

TEST_F(BackgroundDownload, FinishesWithAnUnannouncedOrZeroLength)
{
    // Both rounds write the same file, so the second must replace "whole" with nothing: an empty
    // body is a complete download. The single request shows that neither answer is taken for a
    // failure.
    for (const auto& [answer, content] : {std::pair{"HTTP/1.0 200 OK\r\n\r\nwhole", "whole"},
                                          {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""}}) {
        const RawServer server(answering({answer}));
        const GHttpDown download(server.url("/"), path("file"));
        ASSERT_TRUE(ends(download));
        EXPECT_TRUE(download.finishDown);
        EXPECT_EQ(read("file"), content);
        EXPECT_EQ(server.requestCount(), 1);
    }
}

TEST_F(BackgroundDownload, GivesUpAfterTenFailedAttempts)
{
    write("file", "old");
    // One broken transfer is followed by nine refusals, which makes ten requests in all.
    const RawServer server(answering({half, refusal}));
    const GHttpDown download(server.url("/"), path("file"));
    ASSERT_TRUE(ends(download));

    EXPECT_FALSE(download.finishDown);
    EXPECT_EQ(server.requestCount(), 10);
    EXPECT_THAT(logged(), ElementsAre("download error 2"));
    // The old content survives, and the listing shows that no partial file remains beside it.
    EXPECT_EQ(read("file"), "old");
    EXPECT_THAT(listing(), ElementsAre("file"));
}

TEST_F(BackgroundDownload, GivesUpWhenItCannotStart)
{
    // One download has an unusable address, the other a target in a folder that does not exist.
    // Neither gets as far as setting begin, yet errorCount already stands at the limit of 10, and
    // the logged number is 1 instead of the 2 seen after failed attempts.
    const GHttpDown badAddress("no address", path("file"));
    const GHttpDown badPath("http://127.0.0.1:1/", path("no/folder"));
    for (const GHttpDown* download : {&badAddress, &badPath}) {
        ASSERT_TRUE(ends(*download));
        EXPECT_FALSE(download->begin);
        EXPECT_EQ(download->errorCount, 10);
    }
    EXPECT_THAT(logged(), ElementsAre("download error 1", "download error 1"));
}

TEST_F(BackgroundDownload, CancelIsFinal)
{
    const RawServer server([this](const ServedRequest&, ServerConnection& client) {
        // Sends 4 of the 10 announced bytes and then keeps the connection open, so the download
        // stays in progress until it is cancelled.
        client.send(half);
        client.stall();
    });
    {
        GHttpDown download(server.url("/"), path("file"));
        // Waiting for these 4 bytes makes sure that the cancel arrives in the middle of the
        // transfer.
        ASSERT_TRUE(runUntil([&] { return download.down_size == 4; }));
        download.webClient_Cancel();
        // The loop has to run after the cancel, as the partial file need not be gone when the call
        // returns.
        ASSERT_TRUE(runUntil([&] { return listing().isEmpty(); }));
        EXPECT_EQ(download.errorCount, 0);
        EXPECT_FALSE(download.finishDown);
    }
    // Checked after the download is destroyed: a cancel counts as no error and starts no further
    // attempt.
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_THAT(logged(), ElementsAre("Busy?:True"));
}

} // namespace
} // namespace orbicard::Brisma
