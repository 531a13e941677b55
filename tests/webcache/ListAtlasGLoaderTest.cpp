/*
 * Drives picture loaders inside UI windows against a test server and a local file, and checks what
 * they show, how they count as users of a pooled texture and which PlatformUtils flags they leave.
 * The fixture registers the loader class before it makes a window, so that newLoader() finds one
 * in the window's content. A test sets an address, lets drain() run until Downloading falls, then
 * reads the picture, the flags or usersOf(). Removing a window from the deque destroys its loader.
 */
#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/net/HttpError.h"
#include "platform/ui/UiRoot.h"
#include "support/webcache/CacheFixture.h"
#include "webcache/IconManagerHttp.h"
#include "webcache/ListAtlasGLoader.h"

namespace orbicard {
namespace {

class ListAtlasGLoaderTest : public CacheFixture {
protected:
    ListAtlasGLoaderTest()
    {
        server.on("/red", {.body = pictureFile(Qt::red)});
        server.on("/blue", {.body = pictureFile(Qt::blue)});
        ui.packages().load("UI/PublicPackage");
        ui.packages().setLoaderClass<ListAtlasGLoader>();
    }

    /// The picture of a component that happens to have one, in a window of its own.
    ListAtlasGLoader& newLoader()
    {
        Window& window = windows.emplace_back();
        window.setContent("PublicPackage", "EmptyView");
        return *window.content().firstChild<ListAtlasGLoader>();
    }

    void drain()
    {
        ASSERT_TRUE(runUntil([] { return !PlatformUtils::Downloading; }));
    }
    int usersOf(const QString& path) const
    {
        // Zero stands both for a texture the pool does not have and for one that nobody uses.
        const auto texture = IconManagerHttp::inst().pooled(server.url(path));
        return texture ? texture->refCount : 0;
    }

    UiRoot ui;
    // Declared after ui, so the windows are destroyed first. Adding or removing at the back of a
    // deque leaves references to the other windows valid, which the tests rely on.
    std::deque<Window> windows;
};

TEST_F(ListAtlasGLoaderTest, LoadersShareATextureAndEachGivesItsCountBack)
{
    Loader& first = newLoader();
    Loader& second = newLoader();
    first.setUrl(server.url("/red"));
    second.setUrl(server.url("/red"));
    drain();
    EXPECT_EQ(second.image().pixelColor(0, 0), Qt::red);
    EXPECT_TRUE(PlatformUtils::IsImageDisplay);
    EXPECT_EQ(usersOf("/red"), 2);

    // Moving to another address gives the count back at once, from 2 to 1, before the loop runs
    // again.
    first.setUrl("ui://PublicPackage/Placeholder");
    EXPECT_EQ(usersOf("/red"), 1);
    windows.pop_back();
    step(2);
    EXPECT_EQ(usersOf("/red"), 0);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ListAtlasGLoaderTest, AnAnswerForAnAddressThatWasLeftIsNeitherShownNorCounted)
{
    Loader& loader = newLoader();
    loader.setUrl(server.url("/blue"));
    drain();
    PlatformUtils::IsImageDisplay = false;

    server.hold();
    loader.setUrl(server.url("/red"));
    loader.setUrl(server.url("/missing"));
    loader.setUrl({});
    // This loader is destroyed while its answer is held back, so its load of /red must not leave a
    // count behind either.
    newLoader().setUrl(server.url("/red"));
    windows.pop_back();
    step(2);
    server.release();
    drain();
    EXPECT_TRUE(loader.image().isNull());
    EXPECT_FALSE(loader.hasFailed() || PlatformUtils::IsOnLoadFail);
    EXPECT_FALSE(PlatformUtils::IsImageDisplay);
    EXPECT_EQ(usersOf("/red"), 0);

    // Only the last address is not left again. The earlier visit to /blue must not add a second
    // count to its one.
    for (const char* path : {"/missing", "/red", "/blue", "/red", "/blue"})
        loader.setUrl(server.url(path));
    drain();
    EXPECT_EQ(loader.image().pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(usersOf("/red"), 0);
    EXPECT_EQ(usersOf("/blue"), 1);
}

TEST_F(ListAtlasGLoaderTest, APathInTheDataFolderIsShownAndAMissingPictureFails)
{
    const QString photo = device.dataFolder() + "/照片 1.jpg";
    ASSERT_TRUE(Files::writeAtomically(photo, pictureFile(Qt::red, {5, 3}, "JPEG")));
    Loader& loader = newLoader();
    loader.setUrl(photo);
    drain();
    EXPECT_EQ(loader.image().size(), QSize(5, 3));

    loader.setUrl(server.url("/missing"));
    drain();
    EXPECT_TRUE(loader.hasFailed() && PlatformUtils::IsOnLoadFail);
    EXPECT_FALSE(PlatformUtils::IsImageDisplay);
    // The last message repeats the first one as its reason.
    EXPECT_EQ(logged().last(), "load " + loader.url() + " failed: " + logged().first());
}

TEST_F(ListAtlasGLoaderTest, TheBlockingLoadAlwaysLowersTheBusyFlag)
{
    ListAtlasGLoader& loader = newLoader();
    loader.ClientHttp(server.url("/blue"));
    EXPECT_EQ(loader.image().pixelColor(0, 0), Qt::blue);
    // The exception must not skip the lowering of the flag.
    EXPECT_THROW(loader.ClientHttp("nonsense"), HttpError);
    EXPECT_FALSE(PlatformUtils::Downloading);
}

} // namespace
} // namespace orbicard
