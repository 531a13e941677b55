/*
 * Checks which entries a memory tier gives up and when, on a tier of its own and under a clock
 * that the tests move. store() puts an entry into the tier and also into a map, so that left() can
 * still look at the data of entries that are gone. The tests set the size limit, age or hold some
 * entries, collect, and compare the keys that remain.
 */
#include "support/webcache/CacheFixture.h"
#include "webcache/Utils.h"

namespace orbicard {
namespace {

class MemoryCacherTest : public LoopFixture {
protected:
    RequestDataPtr store(const QString& key, std::chrono::seconds lifetime = 1h)
    {
        auto data = std::make_shared<RequestData>();
        data->SetData(QImage(1, 1, QImage::Format_RGB32), 100);
        data->CacheInfo->expires = Utils::unixNow(lifetime);
        tier.Cache(key, data);
        stored[key] = data;
        return data;
    }

    /// The keys that are left; what has left, and only that, is disposed.
    QString left() const
    {
        QString keys;
        for (const auto& [key, data] : stored) {
            EXPECT_EQ(tier.HasKey(key), !data->texture().isNull()) << qPrintable(key);
            if (tier.HasKey(key))
                keys += key;
        }
        return keys;
    }

    MemoryCacher tier;
    // Sorted by key, so left() gives the letters in alphabetical order, whatever the order of
    // storing.
    std::map<QString, RequestDataPtr> stored;
};

TEST_F(MemoryCacherTest, ExpiredEntriesStayWhileTheTierIsWithinItsLimit)
{
    store("a", -1s);
    store("b", 0s);
    EXPECT_FALSE(tier.IsInTime("b"));
    // Two entries of 100 make exactly 200, which is not yet over the limit.
    CacherSettings::MaxMemoryCacheSize = 200;
    tier.Collect();
    EXPECT_EQ(left(), "ab");

    CacherSettings::ShowDebugInfo = true;
    CacherSettings::MaxMemoryCacheSize = -1;
    stored["a"]->MemorySize = stored["b"]->MemorySize = 512 * 1024;
    tier.Collect();
    EXPECT_EQ(left(), "b");
    EXPECT_EQ(logged(), QStringList("MemoryCacher:collect 0.5M of 1M, left 0.5"));
}

TEST_F(MemoryCacherTest, OverTheLimitHalfGoLeastRecentlyUsedFirst)
{
    store("h")->Ref();
    store("p")->setLocked(true);
    for (const QString key : {"e", "d", "c", "b", "a"})
        store(key);
    store("x", -1s);
    clock.advance(1s);
    // The others were last used in the order of storing, so d now comes last: e, c, b, a, d. The
    // expired x goes, then e, c and b.
    stored["d"]->Refresh();

    CacherSettings::MaxMemoryCacheSize = 100;
    tier.Collect();
    EXPECT_EQ(left(), "adhp");
}

TEST_F(MemoryCacherTest, HeldAndPinnedEntriesSurviveEverything)
{
    // An UnRef() without a Ref() before it must not be owed: h gets a single Ref() afterwards and
    // still counts as held.
    store("f")->UnRef();
    store("h", -1h)->UnRef();
    stored["h"]->Ref();
    const auto pin = store("p", -1h)->CacheInfo->pin();
    {
        // The end of this second pin must not undo the first.
        const auto another = stored["p"]->CacheInfo->pin();
    }

    tier.Collect(true);
    tier.RemoveKey("h");
    EXPECT_EQ(left(), "hp");
}

TEST_F(MemoryCacherTest, CollectsEveryPeriodUnlessThatIsNegative)
{
    // With no room at all, only the timer decides when an expired entry goes.
    CacherSettings::MaxMemoryCacheSize = 0;
    const auto leftAfter = [this](Seconds time) {
        clock.advance(time);
        tier.Update();
        return left();
    };
    store("a", -1s);
    EXPECT_EQ(leftAfter(9s), "a");
    EXPECT_EQ(leftAfter(1s), "");
    store("b", -1s);
    EXPECT_EQ(leftAfter(9s), "b");
    CacherSettings::MemoryAutoGCTime = -1;
    EXPECT_EQ(leftAfter(1h), "b");
}

} // namespace
} // namespace orbicard
