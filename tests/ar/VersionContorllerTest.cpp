/*
 * Runs the asset updater against a local server and compares its progress calls, the files it
 * stores and the requests it makes. A test publishes a list of assets, starts a run and waits for
 * its end, and the callbacks note each call as text. The first call gives the number of assets to
 * fetch, and the later ones give an asset's index and the last index, so two assets make "0/2",
 * "0/1", "1/1". A run's list is stored only when its assets have been fetched, and that stored
 * list is what the next run compares with.
 */
#include "ar/sync/VersionContorller.h"
#include "platform/core/Files.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"

#include <QDir>

namespace orbicard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// For the name a, the asset is fetched as a and stored as sub/a.bin. Names are pasted into the
// JSON unescaped, so they must not contain quotes or backslashes.
QByteArray listOf(const QByteArrayList& names, const QByteArray& platform = "Android")
{
    QByteArrayList assets;
    for (const QByteArray& name : names)
        assets << R"({"HashName": ")" + name + R"(", "LocalPath": "sub/)" + name + R"(.bin"})";
    return R"({"Platfrom": ")" + platform + R"(",  "Assets": [)" + assets.join(',') + "]}";
}

class VersionContorllerTest : public LoopFixture {
protected:
    VersionContorllerTest()
    {
        device.setPlatform(RuntimePlatform::Android);
        // Answers any other path with the path itself, so a stored file's contents tell which
        // address it was fetched from.
        server.handle("*", [](const ServedRequest& request) {
            return Reply{.body = request.path().toUtf8()};
        });
    }

    // The folder changes only where the list is served; its file name stays the same, for a map as
    // well.
    void publish(const QByteArray& list, const QString& folder = "Android")
    {
        server.on('/' + folder + "/Android_VersionConfig.json", {.body = list});
    }

    void start(UpdateMode mode = UpdateMode::CompareVersionConfig)
    {
        VersionContorller::Start(mode, server.url(), root, progress, error);
    }

    /// The callbacks' calls up to the end of the run.
    QStringList awaitEnd()
    {
        // Clears the flag and takes the calls away, so that one test can follow several runs
        // without mixing their calls.
        EXPECT_TRUE(runUntil([&] { return hasEnded; }));
        hasEnded = false;
        return std::exchange(calls, {});
    }

    [[nodiscard]] std::optional<QByteArray> stored(const QString& path) const
    {
        return Files::read(root + "/Android/" + path);
    }

    TestDevice device;
    TestServer server;
    // Initialised from device, which must therefore be declared before it.
    QString root = device.dataFolder() + "/assets";
    QStringList calls;
    bool hasEnded = false;
    const VersionContorller::Progress progress = [this](int done, int last) {
        calls << QString("%1/%2").arg(done).arg(last);
        // The end is where both numbers agree: "1/1" or, for a single asset, "0/0". "0/2" and
        // "0/1" leave the run open.
        hasEnded = done == last;
    };
    const VersionContorller::Failure error = [this] {
        calls << "error";
        hasEnded = true;
    };
};

TEST_F(VersionContorllerTest, FetchesEverythingAtFirstAndThenOnlyWhatIsNewOrMissing)
{
    publish(listOf({"a", "b"}));
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("0/2", "0/1", "1/1"));
    EXPECT_EQ(stored("sub/b.bin"), "/Android/b");
    EXPECT_EQ(stored("Android_VersionConfig.json"), listOf({"a", "b"}));

    // The list has not changed, so comparing lists does not notice the missing file and the run
    // ends at once with "1/1". The repair that follows fetches it along with the new c: two
    // assets, b being left alone.
    QFile::remove(root + "/Android/sub/a.bin");
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("1/1"));
    EXPECT_THAT(logged(), Contains("不用更新"));

    publish(listOf({"a", "b", "c"}));
    start(UpdateMode::Repair);
    EXPECT_THAT(awaitEnd(), ElementsAre("0/2", "0/1", "1/1"));
    EXPECT_EQ(stored("sub/a.bin"), "/Android/a");
    EXPECT_EQ(stored("sub/c.bin"), "/Android/c");

    // A list for another platform ends the run without an error, and the stored list stays as it
    // was.
    publish(listOf({"d"}, "iOS"));
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("1/1"));
    EXPECT_EQ(stored("Android_VersionConfig.json"), listOf({"a", "b", "c"}));
}

TEST_F(VersionContorllerTest, AMapHasFoldersOfItsOwnAndASingleAssetSkipsTheOthers)
{
    publish(listOf({"m"}), "Android_Hall");
    for (int round = 0; round < 2; ++round) {
        VersionContorller::ARMainStart(UpdateMode::Repair, server.url(), "Hall", root, progress,
                                       error);
        EXPECT_THAT(awaitEnd(), ElementsAre("0/1", "0/0"));
        EXPECT_EQ(stored("Android_Hall/sub/m.bin"), "/Android_Hall/m");
        // Removes the asset again, so that the second round's repair has the same work to do and
        // reports the same calls.
        QFile::remove(root + "/Android/Android_Hall/sub/m.bin");
    }

    publish(listOf({"a", "b", "c"}));
    VersionContorller::OneByOneStart(UpdateMode::Repair, server.url(), root, "b", progress, error);
    // Waits for the stored list instead of awaitEnd(): b is index 1 of 0 to 2, so the calls stop
    // at "1/2" and never reach an equal pair.
    ASSERT_TRUE(runUntil([&] { return stored("Android_VersionConfig.json").has_value(); }));
    EXPECT_THAT(calls, ElementsAre("0/3", "1/2"));
    EXPECT_THAT(QDir(root + "/Android/sub").entryList(QDir::Files), ElementsAre("b.bin"));
}

TEST_F(VersionContorllerTest, OnlyTheSameRunGoesOnFromAFailedAsset)
{
    publish(listOf({"a", "b", "c"}));
    server.on("/Android/b", {.status = 500});
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("0/3", "0/2", "error"));
    EXPECT_FALSE(stored("Android_VersionConfig.json"));

    // Another root makes it another run, which starts again from the first asset instead of going
    // on at b.
    root += "-other";
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("0/3", "0/2", "error"));

    server.on("/Android/b", {.body = "mended"});
    const int requestsBefore = server.requestCount();
    start();
    EXPECT_THAT(awaitEnd(), ElementsAre("1/2", "2/2"));
    // The two requests are for b and c. Neither a nor the list itself is fetched again.
    EXPECT_EQ(server.requestCount(), requestsBefore + 2);
    EXPECT_EQ(stored("Android_VersionConfig.json"), listOf({"a", "b", "c"}));
}

TEST_F(VersionContorllerTest, AListThatLeavesItsFolderOrDoesNotParseChangesNothing)
{
    // The first asset would leave by its local path: from assets/Android, two folders up is the
    // data folder, where the check below looks for it. The second would leave by the name it is
    // fetched under.
    for (const char* asset : {R"({"HashName": "a", "LocalPath": "../../escaped"})",
                              R"({"HashName": "../a", "LocalPath": "a"})"}) {
        publish(R"({"Assets": [)" + QByteArray(asset) + "]}");
        start();
        EXPECT_THAT(awaitEnd(), ElementsAre("0/1", "error"));
    }
    EXPECT_FALSE(QFile::exists(device.dataFolder() + "/escaped"));

    for (const char* list : {"<html>", "[]", R"({"Assets": [{"HashName": 5}]})"}) {
        publish(list);
        start();
        // Neither callback is called for such a list, so the log is the only sign that the run is
        // over.
        EXPECT_TRUE(runUntil([] { return logged().last().startsWith("This is not"); })) << list;
    }
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(QFile::exists(root));
}

} // namespace
} // namespace orbicard
