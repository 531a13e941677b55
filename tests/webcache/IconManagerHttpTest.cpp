/*
 * Tests the icon loader, which fetches pictures one after another, shares a loaded picture between
 * its users by a reference count, and trims its pool of unused ones. Tests queue work with ask(),
 * run the loop with drain() until the global Downloading flag drops, and compare the recorded
 * answers in order. The last test covers the separate blocking download client.
 */
#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/net/HttpError.h"
#include "support/webcache/CacheFixture.h"
#include "webcache/HttpTexture.h"
#include "webcache/IconManagerHttp.h"

namespace orbicard {
namespace {

using namespace testing;

class IconManagerHttpTest : public CacheFixture {
protected:
    // Any path answers with a picture unless a test registers its own reply.
    IconManagerHttpTest() { server.on("*", {.body = pictureFile(Qt::red)}); }

    void ask(const QString& url, const QString& name)
    {
        IconManagerHttp::inst().LoadIcon(
            url,
            [this, name](const std::shared_ptr<SharedTexture>& texture) {
                // The count is noted at the moment of the answer, so "a x2" means the second user
                // of one shared picture.
                answers << name + " x" + QString::number(texture->refCount);
            },
            [this, name] { answers << name + " failed"; });
    }
    void ask(const QString& name) { ask(server.url("/" + name), name); }
    void drain()
    {
        ASSERT_TRUE(runUntil([] { return !PlatformUtils::Downloading; }));
    }

    /// Pools twelve more pictures, frees the first `freeCount`, and returns how many were disposed.
    int disposedOfTwelve(int freeCount, Seconds wait)
    {
        // These pointers keep the textures alive after the pool lets go of them, so that their
        // disposal can still be read.
        std::vector<std::shared_ptr<SharedTexture>> textures;
        for (int i = 0; i < 12; ++i) {
            // The counter goes on across calls, so a second batch does not meet pictures that are
            // already pooled.
            const QString name = QString::number(++pictures);
            ask(name);
            drain();
            textures.push_back(IconManagerHttp::inst().pooled(server.url("/" + name)));
            textures.back()->refCount = i < freeCount ? 0 : 1;
        }
        jump(wait);
        return static_cast<int>(std::ranges::count_if(textures, &SharedTexture::isDisposed));
    }

    QStringList answers;
    int pictures = 0;
};

TEST_F(IconManagerHttpTest, DownloadsOneAtATimeInOrderAndSharesEachPicture)
{
    server.on("/missing", {404});
    server.on("/junk", {.body = "junk"});
    server.hold();
    for (const QString name : {"a", "missing", "a", "junk", "b"})
        ask(name);
    awaitRequests(1);
    // The first request is held by the server, so a second one starting during these steps would
    // show in the count.
    step(30);
    EXPECT_TRUE(PlatformUtils::Downloading);
    EXPECT_EQ(server.requestCount(), 1);

    server.release();
    drain();
    ask("a");
    EXPECT_THAT(answers,
                ElementsAre("a x1", "missing failed", "a x2", "junk failed", "b x1", "a x3"));
    // Six asks need four requests, as the second and third use of "a" come from the pool. A failed
    // picture does not stop the ones behind it.
    EXPECT_EQ(server.requestCount(), 4);
    EXPECT_FALSE(PlatformUtils::Downloading);
}

TEST_F(IconManagerHttpTest, AStalledDownloadFailsSoThatTheQueueMovesOn)
{
    const RawServer stalling([](const ServedRequest&, ServerConnection& client) {
        // Promises 99 bytes and sends four, so the download neither ends nor breaks off by itself.
        client.send("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nsome");
        client.stall();
    });
    const auto usualLimit = std::exchange(CacherSettings::stallLimit, 50ms);
    EXPECT_EQ(usualLimit, 30s);
    ask(stalling.url("/"), "stalled");
    // The stalled download has taken its limit of 50 ms by now; the next picture runs under the
    // usual one.
    CacherSettings::stallLimit = usualLimit;
    ask("a");
    drain();
    EXPECT_THAT(answers, ElementsAre("stalled failed", "a x1"));
}

TEST_F(IconManagerHttpTest, ThePoolIsTrimmedOnceAfterThirtySecondsDownToEight)
{
    // Twelve pictures exceed eight by four, so four go although five are free.
    EXPECT_EQ(disposedOfTwelve(5, 30s), 4);
    EXPECT_EQ(IconManagerHttp::inst().pooled(server.url("/4")), nullptr);
    // The pool has had its one trim in this run, so all twelve stay although they are free.
    EXPECT_EQ(disposedOfTwelve(12, 60s), 0);
    restart();
    // Pictures in use are kept even if that leaves the pool above eight: just the two free ones
    // go.
    EXPECT_EQ(disposedOfTwelve(2, 30s), 2);
    restart();
    EXPECT_EQ(disposedOfTwelve(12, 29s), 0);
}

TEST_F(IconManagerHttpTest, TheLocalRunReadsWhatIsQueuedAtOnce)
{
    const QString path = device.dataFolder() + "/photo.png";
    ASSERT_TRUE(Files::writeAtomically(path, pictureFile(Qt::blue)));
    ask("a");
    ask(path, "photo");
    ask(path + "x", "other");
    IconManagerHttp::inst().IORun();
    // Both local paths are answered within the call, ahead of "a", which was queued first but
    // needs the network.
    EXPECT_THAT(answers, ElementsAre("photo x1", "other failed"));
    drain();
    EXPECT_EQ(answers.last(), "a x1");
}

TEST_F(IconManagerHttpTest, TheBlockingDownloadReturnsAnyBodyAndThrowsWithoutOne)
{
    server.on("/missing", {.status = 404, .body = "no such picture"});
    const HttpTexture::HttpTexture client;
    // The status does not matter here: the body of a 404 is returned like any other.
    EXPECT_EQ(client.GetBytes(server.url("/missing")), "no such picture");
    EXPECT_THROW((void)client.GetBytes("file:///etc/passwd"), HttpError);
    server.hold();
    // The server holds its reply, so the client's own limit of 50 ms has to end the wait.
    EXPECT_THROW((void)HttpTexture::HttpTexture{50ms}.GetBytes(server.url("/a")), HttpError);
}

} // namespace
} // namespace orbicard
