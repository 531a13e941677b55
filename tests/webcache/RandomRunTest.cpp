/*
 * Throws thousands of random loads, cancellations, clock jumps, new versions and damaged files at
 * the cache, while a moody server fails part of the odd addresses. act() picks a deed; start() and
 * cancel() first write down in Caller and Group what has to follow, then call the request. Each
 * completion comes back through completed(), which compares it with that account and may meddle
 * from inside the handler, so these methods re-enter one another. The test keeps going until
 * enough loads were made, waits for the cache to fall idle, and then checks totals, locks and
 * emptied tiers.
 */
#include "platform/core/Files.h"
#include "support/webcache/CacheFixture.h"

#include <QFile>

#include <array>
#include <atomic>
#include <random>

namespace orbicard {
namespace {

using enum ESourceType;

// An address is also the red part of its picture, so it has to stay below 256.
constexpr int addressCount = 60;

/// Odd addresses meet every kind of trouble; a load of an even one has no excuse to fail.
bool isFlaky(int address)
{
    return address % 2 == 1;
}

/// Serves "/N" as a picture whose colour tells its address and its version.
class MoodyOrigin {
public:
    explicit MoodyOrigin(unsigned seed) : m_random(seed) {}

    // Atomic because the test raises versions while an answer may be reading them.
    std::array<std::atomic<int>, addressCount> versions{};
    [[nodiscard]] QString url(int address) const { return m_server.url("/%1").arg(address); }

private:
    void answer(const ServedRequest& request, ServerConnection& client)
    {
        const int address = request.target.mid(1).toInt();
        // Read once, so that the tag and the picture of one answer belong to the same version.
        const int version = versions.at(address);
        const QByteArray tag = QByteArray::number(version);
        const QByteArray picture = pictureFile(QColor(address, version, 0));
        const auto head = [&](const QByteArray& status, qsizetype size) {
            // Every fifth address has to be asked about again each time; the others stay fresh for
            // 100 seconds, which the clock jumps in act() can exceed.
            const QByteArray rule = address % 5 == 0 ? "no-cache, max-age=0" : "max-age=100";
            return "HTTP/1.1 " + status + "\r\nETag: " + tag + "\r\nCache-Control: " + rule +
                   "\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n";
        };

        // An odd address draws 0 to 99: 0 stalls, 1 to 9 cut the body short, 10 to 19 answer 500,
        // 20 to 29 send something that is no picture, and the rest are honest. The fixed 100 takes
        // an even address past all the trouble.
        const unsigned mood = isFlaky(address) ? roll() : 100;
        if (mood < 1) {
            client.stall();
        } else if (mood < 10) {
            client.send(head("200 OK", picture.size()) + picture.left(20));
            client.cut();
        } else if (mood < 20) {
            client.send(head("500 Oops", 0));
        } else if (mood < 30) {
            // The length is right for these six bytes, so the transfer succeeds and only the
            // decoding can fail.
            client.send(head("200 OK", 6) + "<html>");
        } else if (request.headers.value("If-None-Match") == tag) {
            client.send(head("304 Not Modified", 0));
        } else {
            client.send(head("200 OK", picture.size()) + picture);
        }
    }

    unsigned roll()
    {
        const std::scoped_lock lock(m_mutex);
        return m_random() % 100;
    }

    std::mutex m_mutex;
    std::mt19937 m_random;
    // Declared last, so it starts after the members that answer() uses and stops before they are
    // destroyed.
    RawServer m_server{std::bind_front(&MoodyOrigin::answer, this)};
};

/// Does at random whatever a caller, the clock and the disk can do, and checks every completion
/// against its own account of who is waiting for what.
class RandomRunTest : public CacheFixture, public testing::WithParamInterface<unsigned> {
protected:
    struct Caller {
        int address;
        RequestPtr request;
        bool isWaiting = false;
        bool isInHandler = false;
        // Raised around Cancel() and lowered by completed(), which tells a cancellation from a
        // delivery and shows whether the handler was called.
        bool isCancelling = false;
    };
    struct Group {
        // In the order of joining, which is also the order in which the answers must come.
        std::deque<Caller*> waiting;
        /// The origin had this version, or a later one, when the group asked it.
        int oldestVersion = 0;
        // Deliveries whose handlers are still running. While there are any, the group is not over,
        // even if nobody waits, and a load started from a handler joins it.
        int deliveries = 0;
    };

    int below(std::size_t bound) { return static_cast<int>(random() % bound); }

    Caller& anyCaller()
    {
        if (!callers.empty() && below(2) == 0)
            return recentCaller();
        const int address = below(addressCount);
        // The handler and the groups keep the address of this element, which a deque does not move
        // when it grows at the back.
        Caller& caller =
            callers.emplace_back(address, std::make_shared<Texture2DRequest>(origin.url(address)));
        caller.request->SetCallback(
            [this, &caller](Request&, bool success, qint64 status, const QString& error) {
                completed(caller, {success, status, caller.request->SourceType(), error});
            });
        return caller;
    }

    Caller& recentCaller()
    {
        // Picks one of the last 30 at most. There has to be a caller already, since below(0) would
        // divide by zero.
        return callers[callers.size() - 1 - below(std::min<std::size_t>(callers.size(), 30))];
    }

    void start(Caller& caller)
    {
        const bool usesMemory = below(8) != 0;
        const bool usesDisk = below(8) != 0;
        // A stalled answer ends only by the timeout, so the addresses that can stall get a short
        // one.
        const int timeout = isFlaky(caller.address) ? 1 : patience;
        if (caller.isWaiting || caller.isInHandler) {
            caller.request->Load(usesMemory, usesDisk, timeout); // To be ignored.
            return;
        }
        Group& group = groups[caller.address];
        const bool isFirst = group.waiting.empty() && group.deliveries == 0;
        // Only the first load of a group can be answered from memory inside Load(); a later one
        // waits its turn behind the others.
        const bool isHit =
            isFirst && usesMemory && cacher().MemoryCacher().IsInTime(keyAt(caller.address));
        // Taken before Load(), so the origin cannot answer with anything older. What comes from
        // memory may be of any age, hence 0.
        if (isFirst)
            group.oldestVersion = isHit ? 0 : origin.versions[caller.address].load();
        group.waiting.push_back(&caller);
        ++loads;

        const int completionsBefore = completions;
        // Set before Load(), as a hit calls completed() before Load() returns.
        caller.isWaiting = true;
        caller.request->Load(usesMemory, usesDisk, timeout, below(2) == 0);
        // Compared with more than, not with one more, because the handler of a hit may set off
        // further completions.
        EXPECT_EQ(completions > completionsBefore, isHit);
    }

    void cancel(Caller& caller)
    {
        if (!caller.isWaiting) {
            caller.request->Cancel(); // To be ignored.
            return;
        }
        // A waiting request that already has its data is cancelled without a call of the handler.
        // Otherwise the handler has to be called before Cancel() returns.
        const bool isSilent = caller.request->Data != nullptr;
        // The account is settled first, because the handler may start or cancel others of the same
        // group.
        std::erase(groups[caller.address].waiting, &caller);
        caller.isWaiting = false;
        caller.isCancelling = !isSilent;
        caller.request->Cancel();
        EXPECT_FALSE(caller.isCancelling) << "the handler was not told";
        // Holds even if the handler tried to start this request again, since a load from its own
        // handler is ignored.
        EXPECT_FALSE(caller.request->isLoading());
        ++seen[isSilent ? "silent cancel" : "cancel"];
    }

    void completed(Caller& caller, const Completion& outcome)
    {
        Group& group = groups[caller.address];
        const bool isDelivery = !std::exchange(caller.isCancelling, false);
        if (isDelivery) {
            ASSERT_TRUE(std::exchange(caller.isWaiting, false)) << outcome;
            ASSERT_EQ(group.waiting.front(), &caller) << "answered out of turn";
            group.waiting.pop_front();
            checkDelivery(caller, outcome);
        } else {
            EXPECT_EQ(outcome.text, Request::ERR_CANCELED);
            EXPECT_FALSE(outcome.success);
        }
        ++completions;

        caller.isInHandler = true;
        // Raised before meddling and lowered after it, so that start() sees the group as still
        // open. A cancellation adds 0.
        group.deliveries += isDelivery;
        if (below(3) == 0)
            meddle(caller);
        group.deliveries -= isDelivery;
        caller.isInHandler = false;
    }

    void checkDelivery(const Caller& caller, const Completion& outcome)
    {
        const RequestDataPtr data = caller.request->Data;
        ASSERT_EQ(outcome.success, data != nullptr);
        EXPECT_EQ(outcome.success, outcome.text.isEmpty());
        if (!outcome.success) {
            EXPECT_TRUE(isFlaky(caller.address)) << outcome;
            EXPECT_EQ(outcome.source, Origin);
            ++seen["failure"];
            return;
        }
        ++seen[nameOf(outcome.source) + ' ' + QString::number(outcome.status)];
        ASSERT_FALSE(data->texture().isNull());
        const QColor colour = data->texture().pixelColor(0, 0);
        EXPECT_EQ(colour.red(), caller.address);
        // A copy taken from disk unasked may be older than the origin's version. After a 304 it
        // may not: with the origin at version 3 when asked, a green of 2 passes as Disk 200 but
        // not as Disk 304.
        if (outcome.source != Disk || outcome.status == 304) {
            EXPECT_GE(colour.green(), groups[caller.address].oldestVersion) << outcome;
        }
        results.push_back(data);
        if (below(4) == 0)
            held.emplace_back(data)->Ref();
    }

    /// What a handler gets up to.
    void meddle(Caller& self)
    {
        // The first two cases aim at the caller whose handler is running, and both calls have to
        // be ignored.
        switch (below(5)) {
        case 0:
            return start(self);
        case 1:
            return cancel(self);
        case 2:
            return cancel(recentCaller());
        case 3:
            return cacher().MemoryCacher().Collect(below(4) == 0);
        default:
            return start(anyCaller());
        }
    }

    void act()
    {
        const int dice = below(100);
        if (dice < 60) {
            start(anyCaller());
        } else if (dice < 72) {
            cancel(recentCaller());
        } else if (dice < 80) { // As a list does when it renders again.
            Caller& caller = recentCaller();
            cancel(caller);
            // Started again without a step of the loop in between, so the new load can meet what
            // is left of the old one.
            start(caller);
        } else if (dice < 88 && !held.empty()) {
            held.front()->UnRef();
            held.pop_front();
        } else if (dice < 91) {
            // From 20 seconds back to 129 ahead.
            clock.setNow(Clock::now().addSecs(below(150) - 20));
        } else if (dice < 94) {
            ++origin.versions[below(addressCount)];
        } else if (dice < 96) {
            cacher().MemoryCacher().Collect(below(2) == 0, below(2) == 0);
        } else if (dice < 97) {
            cacher().DiskCacher().Collect(Clock::now(), below(4) == 0, below(2) == 0);
        } else if (const QString file = cacheFile(keyAt(below(addressCount))); dice < 98) {
            QFile::remove(file);
        } else {
            // Leaves 0 to 39 bytes, so a cache file may be cut short, emptied or padded.
            QFile::resize(file, below(40));
        }
    }

    bool invariantsHold()
    {
        EXPECT_LE(cacher().runningTransfers(), 10);
        EXPECT_LE(cacher().DiskCacher().TaskLimiter().running(), 10);
        busiest = std::max(busiest, cacher().runningTransfers());
        for (const RequestDataPtr& data : held)
            EXPECT_FALSE(data->texture().isNull()) << "a held result was disposed";
        // Also reports expectations that failed earlier inside handlers, so the run stops soon
        // after the first one.
        return !HasFailure();
    }

    QString keyAt(int address) const { return Request::GetKey(origin.url(address), "GET"); }

    std::mt19937 random{GetParam()};
    MoodyOrigin origin{GetParam()};
    std::deque<Caller> callers;
    std::array<Group, addressCount> groups;
    std::deque<RequestDataPtr> held;
    std::vector<RequestDataPtr> results;
    std::map<QString, int> seen;
    int loads = 0;
    int completions = 0;
    int busiest = 0;
};

TEST_P(RandomRunTest, EveryLoadEndsOnceAndNothingLeaks)
{
    // Both limits are small, so that collecting has something to do during the run.
    CacherSettings::MaxMemoryCacheSize = 1500;
    CacherSettings::MaxDiskCacheSize = 3500;
    // Gives recentCaller() someone to pick before act() calls it.
    start(anyCaller());
    while (loads < 4000) {
        // One round in twenty has 60 deeds, enough to fill the ten transfers; the others have 0 to
        // 4.
        for (int burst = below(20) == 0 ? 60 : below(5); burst > 0; --burst)
            act();
        step();
        ASSERT_TRUE(invariantsHold());
        // However slow the machine, the origin must get to answer now and then.
        if (below(10) == 0) {
            ASSERT_TRUE(runUntil([] { return cacher().runningTransfers() < 4; }));
        }
    }
    ASSERT_TRUE(runUntil([this] { return !invariantsHold() || cacher().isIdle(); }));

    for (const Caller& caller : callers)
        EXPECT_FALSE(caller.isWaiting || caller.request->isLoading());
    // Loads that were to be ignored are not in this count.
    EXPECT_EQ(cacher().Statistics().Total(), loads);
    // The limit must have been reached, not merely kept.
    EXPECT_EQ(busiest, 10);
    using testing::Key;
    // The map is sorted by key, so this list is exact: each of these outcomes came up, and no
    // other.
    EXPECT_THAT(seen, testing::ElementsAre(Key("Disk 200"), Key("Disk 304"), Key("Memory 0"),
                                           Key("Origin 200"), Key("cancel"), Key("failure"),
                                           Key("silent cancel")));

    for (const RequestDataPtr& data : results)
        EXPECT_FALSE(data->Locked());
    // What is still held would survive even a forced collection, and the sizes below could not
    // reach 0.
    for (const RequestDataPtr& data : held)
        data->UnRef();
    cacher().MemoryCacher().Collect(true);
    cacher().DiskCacher().Collect(std::nullopt, true);
    EXPECT_EQ(cacher().MemoryCacher().GetTotalCacheSize(), 0);
    EXPECT_EQ(cacher().DiskCacher().GetTotalCacheSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace orbicard
