/*
 * Pins down the small rules that the cache builds on: when an answer expires, which statuses are
 * failures, where folders lie on each platform, how digests and floats are written, and how the
 * limiter hands out its slots. Most tests compare one call with fixed values. The clock and the
 * platform are set through the fixture, so the results do not depend on the machine's own.
 */
#include "platform/core/Files.h"
#include "platform/net/HttpResponse.h"
#include "support/webcache/CacheFixture.h"
#include "webcache/Utils.h"

#include <QtEndian>

#include <climits>

namespace orbicard {
namespace {

using CacheUtilsTest = CacheFixture;

TEST_F(CacheUtilsTest, FreshnessComesFromMaxAgeThenExpiresThenAWeek)
{
    constexpr qint32 now = 1'700'000'000;
    constexpr qint32 week = 7 * 24 * 3600;
    const QString date = "Sun, 06 Nov 1994 08:49:37 GMT";
    constexpr qint32 weekAfterDate = 784'111'777 + week;
    // The extra 900 milliseconds must be dropped, not rounded up.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(now * 1000LL + 900));

    // A max-age counts from now, so 60 gives 1700000060. One that is too large for 32 bits, given
    // twice or written in capitals is passed over. An Expires date then gets a week on top, and
    // with neither it is a week from now. Sums that are too large stop at INT_MAX, and an Expires
    // of 0 gives INT_MIN.
    const std::tuple<QString, QString, qint32> cases[] = {
        {"public, max-age=60", date, now + 60},
        {"no-cache, max-age=0", "", now},
        {"max-age=2147483647", "", INT_MAX},
        {"max-age=2147483648", date, weekAfterDate},
        {"max-age=1, max-age=2", "", now + week},
        {"Max-Age=60", date, weekAfterDate},
        {"s-maxage=60", "", now + week},
        {"", "Fri, 31 Dec 9999 23:59:59 GMT", INT_MAX},
        {"", "0", INT_MIN},
        {"", "", now + week}};
    for (const auto& [control, expires, expected] : cases) {
        const HttpResponse answer{.headers = {{"cache-control", control}, {"expires", expires}}};
        EXPECT_EQ(Utils::GetExpires(answer), expected) << qPrintable(control + " | " + expires);
    }
}

TEST_F(CacheUtilsTest, OnlyPlainSuccessesAndRedirectionsAreNoFailures)
{
    for (const int status : {0, 200, 300, 304, 399})
        EXPECT_FALSE(Utils::CheckError({.status = status})) << status;
    // 204 and 206 count as failures although they are in the 200 range.
    for (const int status : {101, 204, 206, 400, 404, 500})
        EXPECT_TRUE(Utils::CheckError({.status = status})) << status;
    // A failed transport outweighs a good status.
    EXPECT_TRUE(Utils::CheckError({.status = 200, .failure = HttpFailure::Transport}));
}

TEST_F(CacheUtilsTest, FoldersDependOnThePlatform)
{
    const QString program = Utils::applicationDataPath();
    device.setPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Utils::GetDataPath(), device.dataFolder() + "/");
    EXPECT_EQ(Utils::WWWStreamAssetsPath(), "jar:file:///" + program + "!/assets/");
    device.setPlatform(RuntimePlatform::IPhone);
    EXPECT_EQ(Utils::WWWStreamAssetsPath(), "file://" + program + "/Raw/");
    device.setPlatform(RuntimePlatform::WindowsEditor);
    EXPECT_EQ(Utils::GetDataPath(), program + "/../");
    EXPECT_EQ(Utils::StreamAssetsPath(), program + "/StreamingAssets/");
}

TEST_F(CacheUtilsTest, DigestsAndFloatsKeepTheirOddFormats)
{
    ASSERT_TRUE(Files::writeAtomically(cacheFile("abc"), "abc"));
    // White space around the text is dropped before hashing, and the digits are capitals.
    EXPECT_EQ(Utils::StringMD5(" abc\n"), "900150983CD24FB0D6963F7D28E17F72");
    // Each byte is written without a leading zero: the second one, 01, becomes 1, so 31 digits
    // remain instead of 32.
    EXPECT_EQ(Utils::GetFileHash(cacheFile("abc")), "90150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::GetFileHash(cacheFile("missing")), "");
    EXPECT_TRUE(Utils::LoadPNGFromDisk(cacheFile("missing")).isNull());

    // Two floats with the highest byte first, and one spare byte that is ignored.
    QByteArray bytes = QByteArray::fromHex("3f800000c0200000ff");
    EXPECT_THAT(Utils::ConvertByteToFloat(bytes), testing::ElementsAre(1.0F, -2.5F));
    // The conversion turns the bytes round in the buffer itself, so the caller's array is changed.
    EXPECT_EQ(qFromUnaligned<float>(bytes.constData() + 4), -2.5F);
}

TEST_F(CacheUtilsTest, LimiterStartsJobsOldestFirstAsSlotsComeFree)
{
    QStringList started;
    std::vector<TaskLimiter::Release> releases;
    TaskLimiter limiter([&](const TaskPtr& task, TaskLimiter::Release release) {
        started << task->key;
        releases.push_back(std::move(release));
    });
    limiter.setCapacity(2);
    const auto source = requestFor("/");
    for (const QString name : {"a", "withdrawn", "b", "c", "d"}) {
        // Push() only queues; the key and the withdrawal can still be set before Update() looks at
        // the task.
        const TaskPtr task = limiter.Push(source);
        task->key = name;
        task->isWithdrawn = name == "withdrawn";
    }
    EXPECT_THAT(started, testing::IsEmpty());

    limiter.Update();
    // A second call must start nothing more, as both slots are taken. The withdrawn task was
    // passed over without using one.
    limiter.Update();
    EXPECT_EQ(started, QStringList({"a", "b"}));
    // Giving a slot back starts nothing by itself; c has to wait for the next Update().
    releases[1]();
    EXPECT_EQ(started.size(), 2);
    limiter.Update();
    EXPECT_EQ(started, QStringList({"a", "b", "c"}));
}

} // namespace
} // namespace orbicard
