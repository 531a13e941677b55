/*
 * Exercises the disk tier of the web cache: one file per body, named by its key, and caches.json
 * as the index. Tests reach the tier directly through store() and Cache(), or through whole
 * requests whose Completion tells whether the origin, the disk or the memory answered. Files are
 * also changed behind the tier's back to imitate crashes, damage and a full disk. Time comes from
 * the fixture's clock, moved by jump(), and restart() makes the tier start again from what is on
 * disk.
 */
#include "platform/core/Files.h"
#include "platform/net/HttpResponse.h"
#include "support/PoolBlock.h"
#include "support/webcache/CacheFixture.h"
#include "webcache/Utils.h"

#include <QDir>
#include <QRegularExpression>

namespace orbicard {
namespace {

using namespace testing;
using enum ESourceType;

class DiskCacherTest : public CacheFixture {
protected:
    // Looked up on each call instead of being kept, since tests call restart() between uses.
    static DiskCacher& tier() { return cacher().DiskCacher(); }

    // Stores a body of ten bytes, so totals are easy to add up. The tier shares the returned
    // record, which lets a test lock an entry after storing it.
    static CacheInfoPtr store(const QString& key, std::chrono::seconds lifetime = 1h)
    {
        auto record = std::make_shared<CacheInfo>();
        record->expires = Utils::unixNow(lifetime);
        tier().addCacheFile(key, "0123456789", record);
        return record;
    }

    // Lists what is in the folder except the index, sorted as text.
    QString bodies() const
    {
        QStringList names = QDir(cacheFile("")).entryList(QDir::Files, QDir::Name);
        names.removeOne("caches.json");
        return names.join(' ');
    }

    QByteArray index() const { return Files::read(cacheFile("caches.json")).value_or("none"); }
    // Writes straight into the cache folder, bypassing the tier and its index.
    void write(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(Files::writeAtomically(cacheFile(name), bytes));
    }
};

TEST_F(DiskCacherTest, TheIndexIsWrittenAtFirstThenEveryFiveSecondsAndAtExit)
{
    clock.setNow(QDateTime::fromSecsSinceEpoch(1000));
    // The Expires header cannot be parsed and is recorded as the smallest int. The ETag holds
    // quotes and a backslash to test the escaping in the index.
    tier().Cache(
        "-12",
        {.status = 200, .headers = {{"ETag", R"(W/"a\1")"}, {"Expires", "never"}}, .body = "abc"});
    const QByteArray first = R"({"files":[{"key":"-12","utime":1000,"size":3,"cacheinfo":)"
                             R"({"expires":-2147483648,"etag":"W/\"a\\1\"","lastmodified":""},)"
                             R"("crc32":891568578}]})";
    EXPECT_EQ(index(), first);

    store("2")->setLocked(true);
    jump(5s);
    // The first store wrote the index at once and started the five seconds; at exactly five the
    // new entry is still waiting, and a tenth later it is written.
    EXPECT_EQ(index(), first);
    jump(0.1s);
    EXPECT_TRUE(index().contains(R"("key":"2")"));

    store("3");
    restart();
    // 3 + 10 + 10 bytes. Entry 3 was stored inside the waiting time, so it is here because the
    // exit wrote the index too.
    EXPECT_EQ(tier().GetTotalCacheSize(), 23);
    EXPECT_EQ(tier().GetInfo("-12")->cacheinfo->etag, R"(W/"a\1")");
    EXPECT_FALSE(tier().GetInfo("2")->Locked());
    EXPECT_EQ(tier().Get("3"), "0123456789");
}

TEST_F(DiskCacherTest, AnUnusableIndexStartsEmptyAndTouchesNothingOutside)
{
    write("../precious", "kept");
    // The unknown field must be ignored. Of the endings below, just "]}" makes a usable index; one
    // bad entry discards the good one as well.
    const QByteArray good = R"({"key":"1","size":3,"unknown":[1]})";
    for (const QByteArray rest : {R"(,{"key":"1"}]})", R"(,{"key":"../precious"}]})",
                                  R"(,{"key":"-"}]})", R"(,{"key":2}]})", R"(,{"size":2}]})",
                                  R"(,{"key":"2","size":-1}]})", ",7]}", ",{", "]}"}) {
        restart();
        // Files are planted after the restart and before the first call on the tier, because that
        // call is what reads the index.
        write("1", "abc");
        write("caches.json", R"({"files":[)" + good + rest);
        EXPECT_EQ(tier().HasKey("1"), rest == "]}") << rest.constData();
        // With true as second argument everything unlocked goes, so the body 1 disappears even
        // when its index was refused.
        tier().Collect(std::nullopt, true);
        EXPECT_EQ(bodies(), "");
    }
    tier().RemoveKey("../precious");
    tier().addCacheFile("../precious", "lost", {}, true);
    EXPECT_EQ(Files::read(cacheFile("../precious")), "kept");
}

TEST_F(DiskCacherTest, WhatACrashLeftBehindIsSweptAtStart)
{
    store("1");
    restart();
    write("2", "a body that the index never heard of");
    write("1.unfinished", "01");
    write("notes.txt", "not ours");
    // This first call triggers the sweep. It removes unfinished files and bodies the index does
    // not know, but a name that is no key, like notes.txt, is left alone.
    EXPECT_EQ(tier().Get("1"), "0123456789");
    EXPECT_EQ(bodies(), "1 notes.txt");
}

TEST_F(DiskCacherTest, AReaderOfTheOldBodyNeverSeesItChange)
{
    store("1");
    QFile oldBody(cacheFile("1"));
    QFile oldIndex(cacheFile("caches.json"));
    const QByteArray indexBefore = index();
    // Both files stay open across the replacement. Open handles keep the old bytes if a new file
    // is renamed over the name; writing in place would change what they read.
    ASSERT_TRUE(oldBody.open(QIODevice::ReadOnly) && oldIndex.open(QIODevice::ReadOnly));

    tier().Cache("1", {.status = 200, .body = "new"});
    tier().SaveCacheInfo();
    EXPECT_EQ(tier().Get("1"), "new");
    EXPECT_EQ(oldBody.readAll(), "0123456789");
    EXPECT_EQ(oldIndex.readAll(), indexBefore);
}

TEST_F(DiskCacherTest, ThePurgeAllowsEightHoursOfGraceAndRunsOnlyOverTheLimit)
{
    store("7", -7h);
    store("9", -9h);
    store("99", -9h)->setLocked(true);
    store("5");
    // The entry stays in the index without its file; its ten bytes have to be gone from the total
    // after the purge.
    QFile::remove(cacheFile("5"));
    jump(591s);
    EXPECT_EQ(bodies(), "7 9 99");

    // With a limit of -1 any total is too large, so the next periodic purge has work to do.
    CacherSettings::MaxDiskCacheSize = -1;
    jump(590s);
    EXPECT_EQ(bodies(), "7 9 99");
    jump(1s);
    // The purge came only after more than 590 seconds. Entry 9 expired nine hours ago and goes, 7
    // is within the grace of eight hours, and 99 is locked.
    EXPECT_EQ(bodies(), "7 99");
    EXPECT_EQ(tier().GetTotalCacheSize(), 20);

    tier().Collect(std::nullopt, true);
    EXPECT_EQ(bodies(), "99");
    EXPECT_FALSE(index().contains(R"("key":"7")"));
}

TEST_F(DiskCacherTest, OverTheLimitHalfGoLeastRecentlyUsedFirst)
{
    store("9")->setLocked(true);
    for (const QString key : {"6", "5", "4", "3", "2", "1"})
        store(key);
    clock.advance(1s);
    // Asking for a key counts as using it, which moves 5 from nearly the oldest to the newest.
    EXPECT_TRUE(tier().HasKey("5"));

    CacherSettings::MaxDiskCacheSize = 10;
    tier().Collect(Clock::now());
    // The unlocked entries in order of use are 6, 4, 3, 2, 1, 5, and the first half of them goes.
    // Entry 9 is older still but locked.
    EXPECT_EQ(bodies(), "1 2 5 9");
    restart();
    // Four bodies make 40 bytes, still over the limit of 10, so they are halved once more after
    // the restart; locks do not outlast it.
    EXPECT_EQ(tier().GetTotalCacheSize(), 20);
}

TEST_F(DiskCacherTest, ADeletedOrDamagedFileCostsOneRefetch)
{
    server.on("/a", {.body = "whole"});
    server.on("/p", {.body = pictureFile(Qt::red)});
    fetch("/a");
    fetch<Texture2DRequest>("/p");

    restart();
    // The first file has the wrong size. The second keeps the right size, so its damage shows only
    // in the content.
    write(keyOf("/a"), "who");
    write(keyOf("/p"), QByteArray(pictureFile(Qt::red).size(), 'x'));
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Origin, "whole"}));
    EXPECT_EQ(fetch<Texture2DRequest>("/p"), (Completion{true, 200, Origin}));

    restart();
    const auto queued = load("/a");
    // The load has passed the index lookup but not yet read the file, so it must turn to the
    // origin when the file is missing.
    QFile::remove(cacheFile(keyOf("/a")));
    EXPECT_EQ(fetch<Texture2DRequest>("/p"), (Completion{true, 200, Disk}));
    EXPECT_THAT(queued->calls, ElementsAre(Completion{true, 200, Origin, "whole"}));
    EXPECT_EQ(server.requestCount(), 5);
}

TEST_F(DiskCacherTest, ABodyOfTheRightSizeButOtherBytesIsFetchedAgain)
{
    // What a power cut can leave of a body that was renamed into place before it reached the disk.
    server.on("/a", {.body = "whole"});
    fetch("/a");
    restart();
    // Five zero bytes are as long as "whole", so the size check passes and the checksum has to
    // find the difference.
    write(keyOf("/a"), QByteArray(5, '\0'));
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Origin, "whole"}));
    restart();
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Disk, "whole"}));

    // An index written before bodies were checked still serves them.
    restart();
    const QString unchecked = QString(index()).remove(QRegularExpression(R"(,"crc32":\d+)"));
    // Keeps the rest from passing on an index that still has its checksums.
    ASSERT_FALSE(unchecked.contains("crc32"));
    write("caches.json", unchecked.toLatin1());
    restart();
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Disk, "whole"}));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(DiskCacherTest, AFileThatCannotBeReadOrDeletedIsNotRevalidatedForEver)
{
    server.handle("/a", [](const ServedRequest& request) {
        // A conditional request gets 304 and no body. If the cache sent one for a body it cannot
        // read, there would be nothing to serve, on this load or a later one.
        const bool isConditional = request.headers.contains("If-None-Match");
        return isConditional ? Reply{304} : Reply{.headers = {{"ETag", "1"}}, .body = "whole"};
    });
    fetch("/a");
    restart();
    QFile::remove(cacheFile(keyOf("/a")));
    // Writing a file below the body's name turns that name into a folder that is not empty, which
    // can be neither read nor deleted like a file.
    write(keyOf("/a") + "/inside", "");

    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Origin, "whole"}));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(DiskCacherTest, AFolderThatCannotBeMadeKeepsNothing)
{
    // A plain file where the folder belongs makes creating it fail. Requests must still work, with
    // the memory tier answering the second one.
    ASSERT_TRUE(Files::writeAtomically(device.dataFolder() + "/caches", "a file in its way"));
    server.on("/a", {.body = "body"});

    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Origin, "body"}));
    EXPECT_EQ(fetch("/a"), (Completion{true, 0, Memory, "body"}));
    EXPECT_EQ(tier().GetTotalCacheSize(), 0);
}

TEST_F(DiskCacherTest, AFullDiskLeavesTheOldBodyWithItsOldRecord)
{
    tier().Cache("1", {.status = 200, .headers = {{"ETag", "old"}}, .body = "old"});
    // Bodies are first written under the name with .unfinished. Linking it to /dev/full makes that
    // write fail as on a full disk, before the rename could touch the old body.
    ASSERT_TRUE(QFile::link("/dev/full", cacheFile("1.unfinished")));
    tier().Cache("1", {.status = 200, .headers = {{"ETag", "new"}}, .body = "newer"});

    ASSERT_EQ(QFileInfo(cacheFile("1")).size(), 3);
    EXPECT_EQ(tier().GetInfo("1")->cacheinfo->etag, "old");
    EXPECT_EQ(tier().GetTotalCacheSize(), 3);
}

TEST_F(DiskCacherTest, ABodyReplacedWhileItIsReadIsServedWholeOrMissedButNeverDeleted)
{
    const QByteArray old = "0123456789";
    // One way in which reading a body and storing another can overlap. The outcome is judged
    // twice: by what the reader gets and by what remains on disk.
    struct Case {
        const char* name;
        /// What the read finds in the file, when that is not the old body.
        std::optional<QByteArray> found;
        /// What is stored while the read's bytes wait for their check.
        std::optional<QByteArray> fresh;
        /// The body served from disk, or none when the network is asked (and has nothing).
        std::optional<QByteArray> served;
        /// What the file holds in the end, or none when it is deleted.
        std::optional<QByteArray> kept;
    };
    const std::vector<Case> cases{
        {"old body read, fresh one of another size", {}, "fresh", old, "fresh"},
        {"old body read, fresh one of the same size", {}, "9876543210", old, "9876543210"},
        {"fresh body read", "fresh", "fresh", {}, "fresh"},
        {"damaged body read, nothing stored", "0123456780", {}, {}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's index makes the path, so no case meets the files of another.
        const QString path = QString("/%1").arg(&row - cases.data());
        const QString key = keyOf(path);
        tier().Cache(key, {.status = 200, .headers = {{"ETag", "old"}}, .body = old});
        if (row.found)
            write(key, *row.found);

        const auto reader = requestFor(path);
        float progress = 0;
        reader->SetProgress([&](Request&, float share) { progress = share; });
        {
            // Holds back the pool that checks the bytes, so the fresh body is stored between the
            // read and its check. The scope has to end before settle(), or the check could not
            // run.
            const PoolBlock checks;
            reader->Load(true, true, patience);
            // The file is read whole; its check waits for the pool.
            ASSERT_TRUE(runUntil([&] { return progress == 1; }));
            if (row.fresh) {
                tier().Cache(key,
                             {.status = 200, .headers = {{"ETag", "fresh"}}, .body = *row.fresh});
            }
        }
        settle();

        ASSERT_EQ(reader->calls.size(), 1U);
        if (row.served) {
            EXPECT_EQ(reader->calls[0], (Completion{true, 200, Disk, *row.served}));
            // An old body must come with its old record; the fresh ETag beside old bytes would
            // later confirm the wrong content.
            EXPECT_EQ(reader->Data ? reader->Data->CacheInfo->etag : "none", QString("old"));
        } else {
            // The server has no answer for this path, so just the source of the completion is
            // compared.
            EXPECT_EQ(reader->calls[0].source, Origin);
        }
        EXPECT_EQ(Files::read(cacheFile(key)), row.kept);
        const auto entry = tier().GetInfo(key);
        EXPECT_EQ(entry ? std::optional(entry->size) : std::nullopt,
                  row.kept ? std::optional(row.kept->size()) : std::nullopt);
    }
}

TEST_F(DiskCacherTest, AStoppedReadKeepsItsFileAndDoesNotAnswerTheNextLoad)
{
    server.on("/a", {.body = "body"});
    fetch("/a");
    restart();
    const auto first = load("/a");
    step();
    // Makes sure the read is really under way, so that the cancel hits a running task and not a
    // queued one.
    ASSERT_EQ(tier().TaskLimiter().running(), 1);
    first->Cancel();

    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Disk, "body"}));
    // The stopped request gets its abort and nothing more, even though the read it began may still
    // finish.
    EXPECT_THAT(first->calls, ElementsAre(Completion{false, 0, None, "Request aborted"}));
    EXPECT_EQ(server.requestCount(), 1);
}

} // namespace
} // namespace orbicard
