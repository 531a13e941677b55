/*
 * Runs the web cache against a scripted server and checks, for each load, which layer answered,
 * with what status and body, and how many requests reached the server. A test sets the server's
 * replies, starts loads through the fixture, lets them settle and compares the completions each
 * request recorded. Memory, disk and the server's request log carry state from step to step, so
 * the order of calls within a test matters. Jumping the clock makes copies stale, while a restart
 * or a forced collection empties memory so that the disk has to answer.
 */
#include "support/webcache/CacheFixture.h"

#include <QFile>

namespace orbicard {
namespace {

using namespace testing;
using enum ESourceType;

// The fields are success, HTTP status, source and text. An answer from memory has status 0 even
// when a 304 has just confirmed it, whereas a disk copy confirmed that way reports 304 instead of
// 200.
const Completion aborted{false, 0, None, "Request aborted"};
const Completion fromOrigin{true, 200, Origin, "v1"};
const Completion fromDisk{true, 200, Disk, "v1"};
const Completion fromMemory{true, 0, Memory, "v1"};

class WebCacherTest : public CacheFixture {
protected:
    WebCacherTest() { publish("v1"); }

    /// Serves `body` everywhere, fresh for a minute, and 304 to whoever has it already.
    void publish(const QByteArray& body)
    {
        // The body doubles as its own ETag, so publishing another text outdates every copy fetched
        // before. The lifetime of 60 seconds is why the tests jump 61.
        server.handle("*", [body](const ServedRequest& request) {
            const bool isKnown = request.headers.value("If-None-Match") == body;
            return Reply{isKnown ? 304 : 200,
                         {{"ETag", body}, {"Last-Modified", date}, {"Cache-Control", "max-age=60"}},
                         isKnown ? "" : body};
        });
    }

    // Leaves the disk copy in place, and also a memory copy that is being revalidated at that
    // moment.
    void forgetMemory() { cacher().MemoryCacher().Collect(true); }
    // An empty result means the last request did not carry the header.
    QString sent(const QString& header) const { return server.lastRequest().headers.value(header); }

    static constexpr auto date = "Sun, 06 Nov 1994 08:49:37 GMT";
};

TEST_F(WebCacherTest, OneTransferAnswersAllWhoJoinedAndThenMemoryAndDiskDo)
{
    std::vector<int> order;
    std::vector<std::shared_ptr<Watched<>>> joined;
    for (int i = 0; i < 4; ++i)
        joined.emplace_back(load("/a"))->afterCall = [&order, i] { order.push_back(i); };
    int reports = 0;
    joined[3]->SetProgress([&] { ++reports; });
    settle();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(joined[3]->calls, ElementsAre(fromOrigin));
    EXPECT_GT(reports, 0);

    // No settling is needed here: a fresh memory hit completes inside the call that loads it. Both
    // hits share the data object of the first answer, and no raw response exists because nothing
    // was transferred.
    for (int i = 0; i < 2; ++i) {
        const auto hit = load("/a");
        EXPECT_THAT(hit->calls, ElementsAre(fromMemory));
        EXPECT_EQ(hit->Data, joined[0]->Data);
        EXPECT_EQ(hit->ResponseRaw(), std::nullopt);
    }
    // Four joined loads and two memory hits make 6. Three joiners rode on the first one's
    // transfer, 3/6 = 0.500; memory served 2/6 = 0.333; together 5/6 = 0.833.
    EXPECT_EQ(cacher().Statistics().GetInfo(),
              "statistic info:\n\t total:6\n\t total hit rate:0.833"
              "\n\t origin hit rate:0.500\n\t memory hit rate:0.333");

    // Memory is now empty but the disk is not, so one disk read serves both waiting requests and
    // refills memory for the fetch after them.
    restart();
    const auto reader = load("/a");
    const auto sender = requestFor("/a");
    sender->Send();
    settle();
    EXPECT_THAT(sender->calls, ElementsAre(fromDisk));
    EXPECT_EQ(fetch("/a"), fromMemory);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WebCacherTest, TenTransfersRunAtOnceOldestFirstAlsoWhenRequestsAreReused)
{
    server.hold();
    std::vector<std::shared_ptr<Watched<>>> requests;
    requests.reserve(12);
    for (int i = 0; i < 12; ++i)
        requests.push_back(load(QString("/%1").arg(i)));
    awaitRequests(10);
    // Cancelling frees one of the ten slots, and the reused request goes to the back of the queue,
    // behind /10 and /11. The eleventh request must therefore be /10.
    requests[0]->Cancel().Load(true, true, patience);
    awaitRequests(11);
    // Gives a wrongly started twelfth transfer time to show up before the count is checked.
    step(30);

    EXPECT_EQ(server.requestCount(), 11);
    EXPECT_EQ(server.lastRequest().target, "/10");
    server.release();
    settle();
    EXPECT_THAT(requests[0]->calls, ElementsAre(aborted, fromOrigin));
}

TEST_F(WebCacherTest, AStaleCopyIsRevalidatedInMemoryOrOnDisk)
{
    fetch("/a");
    jump(61s);
    EXPECT_EQ(fetch("/a"), fromMemory);
    EXPECT_EQ(sent("If-None-Match"), "v1");
    // The reply had a date as well, but the ETag alone is sent when there is one.
    EXPECT_EQ(sent("If-Modified-Since"), "");
    EXPECT_EQ(fetch("/a"), fromMemory);
    EXPECT_EQ(server.requestCount(), 2);

    // The 304 renewed only the copy in memory. The one on disk is still stale and needs a
    // revalidation of its own.
    forgetMemory();
    EXPECT_EQ(fetch("/a"), (Completion{true, 304, Disk, "v1"}));
    EXPECT_EQ(cacher().DiskCacher().Get(keyOf("/a")), "v1");
}

TEST_F(WebCacherTest, WithoutAnETagTheDateIsTheValidator)
{
    server.on("/a", {.headers = {{"Last-Modified", date}}, .body = "v1"});
    fetch("/a");
    jump(24h * 8);
    server.on("/a", {304});
    EXPECT_EQ(fetch("/a"), fromMemory);
    EXPECT_EQ(sent("If-Modified-Since"), date);
}

TEST_F(WebCacherTest, ANewVersionReplacesBothCopiesAndSparesTheOldResult)
{
    const auto old = load("/a");
    settle();
    jump(61s);
    publish("v2 is longer");
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Origin, "v2 is longer"}));
    // A result already handed out keeps its bytes after the cache has replaced its copy.
    EXPECT_EQ(old->Data->bytes(), "v1");
    restart();
    EXPECT_EQ(fetch("/a"), (Completion{true, 200, Disk, "v2 is longer"}));
}

TEST_F(WebCacherTest, AnOldVersionInMemoryNeverPassesForTheNewerOneOnDisk)
{
    fetch("/a");
    forgetMemory();
    ASSERT_EQ(fetch("/a"), fromDisk);
    publish("v2");
    const auto pastMemory = requestFor("/a");
    for (int i = 0; i < 2; ++i) {
        jump(61s);
        // The first argument keeps the load away from memory, which still has v1 from the disk
        // read. Neither the new body nor the later 304 for v2 may make that old copy count as
        // fresh.
        pastMemory->Load(false, true, patience);
        settle();
        EXPECT_FALSE(cacher().MemoryCacher().IsInTime(keyOf("/a")));
    }
    EXPECT_THAT(pastMemory->calls, ElementsAre(Completion{true, 200, Origin, "v2"},
                                               Completion{true, 304, Disk, "v2"}));
}

TEST_F(WebCacherTest, ACopyWithoutValidatorsBorrowsTheDisksOnlyWhileTheyAreTheSameVersion)
{
    fetch("/a");
    // This 304 renews the lifetime but names no validator, so the second round works only if the
    // memory copy can use those kept on disk.
    server.on("/a", {.status = 304, .headers = {{"Cache-Control", "max-age=60"}}});
    for (int i = 0; i < 2; ++i) {
        jump(61s);
        EXPECT_EQ(fetch("/a"), fromMemory);
    }

    server.on("/a", {.headers = {{"ETag", "v2"}, {"Cache-Control", "max-age=60"}}, .body = "v2"});
    // Puts v2 on disk behind memory's back. The next 304 then confirms v2, and must not be taken
    // as confirming v1 in memory.
    requestFor("/a")->Load(false, true, patience);
    settle();
    jump(61s);
    server.on("/a", {304});
    EXPECT_EQ(fetch("/a"), (Completion{true, 304, Disk, "v2"}));
}

TEST_F(WebCacherTest, ACopyIsPinnedWhileItIsRevalidated)
{
    fetch("/a");
    // The first round revalidates the memory copy. It ends with memory empty, so the second round
    // has to use the disk copy.
    for (const Completion& expected : {fromMemory, Completion{true, 304, Disk, "v1"}}) {
        jump(61s);
        server.hold();
        const auto request = load("/a");
        // The collection must come after the conditional request is out and before its reply, the
        // only span in which the copy is pinned.
        awaitRequests(server.requestCount() + 1);
        if (expected.source == Memory)
            forgetMemory();
        else
            cacher().DiskCacher().Collect(std::nullopt, true);
        server.release();
        settle();
        EXPECT_THAT(request->calls, ElementsAre(expected));
        // Once the answer is delivered the pin must be gone, or this collection would leave the
        // copy behind.
        forgetMemory();
        EXPECT_FALSE(cacher().MemoryCacher().HasKey(keyOf("/a")));
    }
    EXPECT_FALSE(cacher().DiskCacher().GetInfo(keyOf("/a"))->Locked());
}

TEST_F(WebCacherTest, A304ForACopyThatHasGoneIsAskedAgainButOnlyOnce)
{
    fetch("/a");
    forgetMemory();
    jump(61s);
    server.hold();
    const auto request = load("/a");
    awaitRequests(2);
    // The 304 now refers to a body that no longer exists, so the cache asks again without a
    // validator to get a full reply.
    QFile::remove(cacheFile(keyOf("/a")));
    server.release();
    settle();
    EXPECT_THAT(request->calls, ElementsAre(fromOrigin));
    EXPECT_EQ(sent("If-None-Match"), "");

    server.on("/stubborn", {304});
    EXPECT_FALSE(fetch("/stubborn").success);
    // Three requests for /a (first fetch, conditional, repeat) and two for /stubborn, whose second
    // 304 ends the load as a failure.
    EXPECT_EQ(server.requestCount(), 5);
}

TEST_F(WebCacherTest, CacheControlKeepsABodyOffDiskUnlessOneMemberOverridesIt)
{
    for (const QString rule : {"No-Store", "private, no-cache", "max-age=0"}) {
        // Gives each rule its own key, for example /tore for No-Store. The mixed case there also
        // checks that directives match in any case.
        const QString path = "/" + rule.right(4);
        server.on(path, {.headers = {{"Cache-Control", rule}}, .body = "v1"});
        fetch(path);
        EXPECT_TRUE(cacher().MemoryCacher().HasKey(keyOf(path)));
        EXPECT_FALSE(cacher().DiskCacher().HasKey(keyOf(path)));

        requestFor(path)->Send(patience);
        // The last argument lifts the ban for the whole shared transfer, although the other member
        // did not ask for that.
        requestFor(path)->Load(false, true, patience, false);
        settle();
        EXPECT_TRUE(cacher().DiskCacher().HasKey(keyOf(path)));
    }
}

TEST_F(WebCacherTest, AFailureReachesEveryMemberAndCachesNothing)
{
    CacherSettings::ShowDebugInfo = true;
    // A 204 belongs to the HTTP success class but brings no body, so it counts as a failure too.
    for (const int status : {404, 204}) {
        server.on("/a", {.status = status, .body = status == 404 ? "gone" : ""});
        const auto first = load("/a");
        EXPECT_THAT(fetch("/a"), FieldsAre(false, status, Origin, Not(QString())));
        EXPECT_EQ(first->Data, nullptr);
        EXPECT_EQ(first->ResponseRaw(), status == 404 ? "gone" : "");
        EXPECT_EQ(logged().last(), "error:\n\t Origin request \n\t key:" + first->Key() +
                                       " \n\t url:" + first->Url() +
                                       " \n\t info:" + first->calls.at(0).text);
    }
    EXPECT_EQ(cacher().MemoryCacher().GetTotalRawSize(), 0);
    EXPECT_EQ(cacher().DiskCacher().GetTotalCacheSize(), 0);
}

TEST_F(WebCacherTest, ASilentServerFailsALoadWithOrWithoutATimeOut)
{
    server.hold();
    CacherSettings::stallLimit = 50ms;
    // Two different keys, so that each request has its own transfer: one ends by its time-out, the
    // other, which has none, by the stall limit.
    const auto timed = requestFor("/a");
    const auto open = requestFor("/b");
    timed->Send(1);
    open->Send(-1);
    settle();
    EXPECT_THAT(timed->calls, ElementsAre(Field(&Completion::success, false)));
    EXPECT_THAT(open->calls, ElementsAre(Field(&Completion::success, false)));
}

TEST_F(WebCacherTest, CancellingOneMemberLeavesTheTransferToTheOthers)
{
    server.hold();
    const auto starter = load("/a");
    const auto other = load("/a");
    starter->Cancel();
    EXPECT_THAT(starter->calls, ElementsAre(aborted));
    // The second cancel finds nothing to abort and reports nothing. The new query makes another
    // key, hence a second request, and must not alter the address of the transfer left to the
    // other member.
    starter->Cancel().SetQuery({{"now", "elsewhere"}}).Load(true, true, patience);
    awaitRequests(2);
    server.release();
    settle();

    EXPECT_THAT(other->calls, ElementsAre(fromOrigin));
    EXPECT_THAT(starter->calls, ElementsAre(aborted, fromOrigin));
    EXPECT_THAT(server.requests(), Contains(Field(&ServedRequest::target, "/a")));
}

TEST_F(WebCacherTest, AnAbortedTransferDoesNotAnswerTheNextLoadOfItsKey)
{
    server.hold();
    const auto first = load("/a");
    awaitRequests(1);
    first->Cancel();
    const auto second = load("/a");
    awaitRequests(2);
    // Waits until the aborted transfer has wound down while the second is still held, so its late
    // end would show if it disturbed the new transfer under the same key.
    ASSERT_TRUE(runUntil([] { return cacher().runningTransfers() == 1; }));
    server.release();
    settle();

    EXPECT_THAT(first->calls, ElementsAre(aborted));
    EXPECT_THAT(second->calls, ElementsAre(fromOrigin));
}

TEST_F(WebCacherTest, ALoadCancelledInTheQueueIsNeverSent)
{
    load("/a")->Cancel();
    EXPECT_EQ(fetch("/b"), fromOrigin);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WebCacherTest, ARequestWithAResultIsCancelledSilentlyAndCanLoadAgain)
{
    const auto request = load("/a");
    settle();
    // No settling in between: a request that already has a result reports no abort, and the load
    // after it is answered from memory at once.
    request->Send().Cancel();
    EXPECT_FALSE(request->isLoading());
    request->Load();
    EXPECT_THAT(request->calls, ElementsAre(fromOrigin, fromMemory));
}

TEST_F(WebCacherTest, HandlersMayLoadCancelAndThrowDuringADelivery)
{
    const auto first = load("/a");
    const auto second = load("/a");
    const auto dropped = load("/a");
    const auto last = load("/a");
    std::shared_ptr<Watched<>> latecomer;
    // Loads started during a delivery join that delivery. The second handler cancels the first's
    // reload before it is answered, so the first records one call only, while the latecomer gets
    // the origin's answer.
    first->afterCall = [&] {
        first->Load();
        latecomer = load("/a");
        // The exception is logged and must not stop the delivery to the remaining members.
        throw std::runtime_error("a fault in a screen");
    };
    second->afterCall = [&] {
        first->Cancel();
        dropped->Cancel();
    };
    settle();

    for (const auto& request : {first, second, last, latecomer})
        EXPECT_THAT(request->calls, ElementsAre(fromOrigin));
    EXPECT_THAT(dropped->calls, ElementsAre(aborted));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_THAT(logged(), ElementsAre("a fault in a screen"));
}

TEST_F(WebCacherTest, IsCreatedOnFirstUseUnlessTheSceneHasOneOrThatIsForbidden)
{
    server.hold();
    const auto outlivesTheScene = load("/a");
    EXPECT_EQ(scene->componentAt<WebCacher>(u"Singletion/WebCacher"), &cacher());
    EXPECT_EQ(scene->find(u"Singletion")->childCount(), 1);
    awaitRequests(1);

    // Tearing down the scene ends the load still held by the server, so the request does not stay
    // loading forever.
    restart();
    EXPECT_FALSE(outlivesTheScene->isLoading());
    WebCacher::s_bEnableAutoCreate = false;
    EXPECT_EQ(WebCacher::Instance(), nullptr);
    const WebCacher& placed = scene->create("Own").addComponent<WebCacher>();
    EXPECT_EQ(WebCacher::Instance(), &placed);
}

} // namespace
} // namespace orbicard
