/*
 * Runs the cache checks one after another as a coroutine, and reports through the log alone. Each
 * check sends requests whose callback compares the source of the answer with the expected one,
 * then waits a fixed time before the next step. The checks depend on their order, because each
 * finds the memory and disk tiers as the earlier ones left them.
 */
#include "samples/test.h"

#include "platform/core/Log.h"
#include "samples/DataProvider.h"
#include "samples/SampleSettings.h"
#include "webcache/CacherSettings.h"
#include "webcache/Texture2DRequest.h"
#include "webcache/Utils.h"
#include "webcache/WebCacher.h"

namespace orbicard::samples {
namespace {

struct Expectation {
    ESourceType source;
    const char* complaint;
};

constexpr Expectation fromServer{ESourceType::Origin, "data should be download from server"};
constexpr Expectation fromMemory{ESourceType::Memory, "data should be load from memory"};
constexpr Expectation fromDisk{ESourceType::Disk, "data should be load from disk"};
// A file on disk counts as an origin like the server, so only the complaint differs from
// `fromServer`.
constexpr Expectation fromLocalFile{ESourceType::Origin, "data should be download from local"};
// The steps wait for this time and not for the callbacks, so an answer that takes longer arrives
// while a later step is running. Seven such pauses, four of them in the first check, make up the
// 21 seconds of the whole run.
constexpr Seconds pause = 3s;

// Builds a request without sending it, so that the caller can still add progress or a thumbnail.
std::shared_ptr<Texture2DRequest> checked(const QString& url, Expectation expected)
{
    auto request = std::make_shared<Texture2DRequest>(url);
    request->SetCallback([expected](Request& done, bool success, qint64 code,
                                    const QString& error) {
        const QString line = QString("done:rid-%1,from-%2,status-%3,code-%4,error-%5")
                                 .arg(QString::number(done.RequestID()), nameOf(done.SourceType()),
                                      success ? "True" : "False", QString::number(code), error);
        Log::write({success ? Log::Level::Info : Log::Level::Error, line});
        // The source is judged apart from success: a failed request from the wrong source logs two
        // errors, and a successful one from the wrong source logs an info line and an error.
        if (done.SourceType() != expected.source)
            Log::error(expected.complaint);
    });
    return request;
}

void logProgress(Request&, float progress)
{
    Log::info("progress:" + QString::number(progress));
}

Routine testSingleResLoad()
{
    Log::info("testSingleResLoad...");
    const QString url = SampleSettings::current.testUrl;
    // The disk tier is cleared first, since a picture kept from an earlier run would answer in
    // place of the server.
    WebCacher::Instance()->DiskCacher().Collect(std::nullopt, true, true);
    // Both requests start before the pause, so the second cannot count on a finished first one,
    // and both are expected to come from the server.
    for (int i = 0; i < 2; ++i)
        checked(url, fromServer)->SetProgress(logProgress).Load();
    co_await delay(pause);

    checked(url, fromMemory)->Load();
    co_await delay(pause);

    // With the picture out of memory, the disk copy is the one expected to answer. The last
    // request of this check then expects that disk load to have filled memory again.
    WebCacher::Instance()->MemoryCacher().Collect(false, false);
    for (int i = 0; i < 2; ++i)
        checked(url, fromDisk)->Load();
    co_await delay(pause);

    checked(url, fromMemory)->Load();
    co_await delay(pause);
}

// This check complains against a healthy service: the picture was put into memory a moment ago.
Routine testLoadErrorRes()
{
    Log::info("testLoadErrorRes...");
    checked(SampleSettings::current.testUrl, fromServer)->Load();
    co_await delay(pause);
}

Routine testThumbnail()
{
    Log::info("testThumbnail...");
    const QString url = SampleSettings::current.testThumbnailUrl;
    // The thumbnail and the photo share one address here, so both stages can run with a single
    // test picture.
    checked(url, fromServer)
        ->LoadThumbnail(url, [] { Log::info("thumbnail loaded"); })
        .SetProgress(logProgress)
        .Send(10);
    co_await delay(pause);
}

Routine testLoadLocalFile()
{
    Log::info("testLoadLocalFile...");
    checked("file://" + Utils::applicationDataPath() + "/../data/1.jpg", fromLocalFile)->Load();
    co_await delay(pause);
}

Routine testFlow()
{
    CacherSettings::ShowDebugInfo = true;
    // Each check is awaited before the next begins; run together, they would disturb each other's
    // tiers and the statistics shown at the end.
    co_await testSingleResLoad();
    co_await testLoadErrorRes();
    co_await testThumbnail();
    co_await testLoadLocalFile();
    WebCacher::Instance()->Statistics().Show();
}

} // namespace

void test::onFirstFrame()
{
    startRoutine(testFlow());
    DataProvider::Instance().Load("beauty", 1, true);
}

} // namespace orbicard::samples
