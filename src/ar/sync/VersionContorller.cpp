/*
 * Downloads what a server's asset list has over the local one, in a routine that spans frames. The
 * public entry points pack their arguments into a Job for start, which ends the run in progress
 * and starts run. There listAssets fetches the server's list and works out what is due, unless an
 * interrupted run left that behind, and downloadAssets fetches the files in order. finishRun
 * stores the server's list last, so a run cut short leaves the old local list in place. List,
 * index and server text are process-wide, which lets a later run resume.
 */
#include "ar/sync/VersionContorller.h"

#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"
#include "platform/device/Device.h"
#include "platform/net/HttpTransfer.h"

#include <QDir>

namespace orbicard {
namespace {

using Assets = VersionContorller::Assets;

constexpr std::chrono::milliseconds stallTimeout = 30s;

auto& runner = ProcessState::variable<std::shared_ptr<RoutineRunner>>();

QString platformName()
{
    return PlatformUtils::GetPlatformPath(Device::current().platform());
}

QString configName()
{
    return platformName() + "_VersionConfig.json";
}

HttpRequest requestFor(const QString& url)
{
    return {.url = url, .stallTimeout = stallTimeout};
}

// The condition refers to the transfer, so the transfer must outlive the Wait; callers declare it
// first.
Wait done(const HttpTransfer& transfer)
{
    return until([&transfer] { return transfer.isDone(); });
}

/// With a `folder`, assets whose file is missing from it are due as well.
Assets assetsDue(const std::optional<AssetConfig>& local, const AssetConfig& server,
                 const std::optional<QString>& folder)
{
    if (!local)
        return server.Assets;
    if (local->Platfrom != server.Platfrom)
        return {};
    Assets due;
    std::ranges::copy_if(server.Assets, std::back_inserter(due), [&](const AssetItem& asset) {
        // Both names must match: if the local list has (a1, m/x) and the server (b2, m/x), the
        // asset is due. The look at the disk tests only that the file exists, not what is in it.
        return std::ranges::find(local->Assets, asset) == local->Assets.end() ||
               (folder && !QFile::exists(*folder + asset.LocalPath));
    });
    return due;
}

void fail(const QString& reason, const VersionContorller::Failure& error)
{
    Log::error("下载失败:" + reason);
    error(reason);
}

} // namespace

QString VersionContorller::Job::serverFolder() const
{
    // For a server root S, a local root L, platform P and map m, the folders are S/P_m/ and
    // L/P/P_m/; without a map they are S/P/ and L/P/.
    return serverRoot + '/' + platformName() + (mapName ? '_' + *mapName : QString()) + '/';
}

QString VersionContorller::Job::localFolder() const
{
    const QString folder = localRoot + '/' + platformName() + '/';
    return mapName ? folder + platformName() + '_' + *mapName + '/' : folder;
}

void VersionContorller::Start(UpdateMode mode, const QString& serverRoot, const QString& localRoot,
                              Progress progress, Failure error)
{
    start({mode, serverRoot, localRoot, {}, {}}, std::move(progress), std::move(error));
}

void VersionContorller::ARMainStart(UpdateMode mode, const QString& serverRoot,
                                    const QString& mapName, const QString& localRoot,
                                    Progress progress, Failure error)
{
    start({mode, serverRoot, localRoot, mapName, {}}, std::move(progress), std::move(error));
}

void VersionContorller::OneByOneStart(UpdateMode mode, const QString& serverRoot,
                                      const QString& localRoot, const QString& assetName,
                                      Progress progress, Failure error)
{
    start({mode, serverRoot, localRoot, {}, assetName}, std::move(progress), std::move(error));
}

Assets VersionContorller::CompareVersionConfig(const std::optional<AssetConfig>& local,
                                               const AssetConfig& server)
{
    return assetsDue(local, server, std::nullopt);
}

Assets VersionContorller::Repair(const std::optional<AssetConfig>& local, const AssetConfig& server)
{
    // Of the Job, localFolder reads just the root and the map name, so the rest can stay unset.
    // The root is the one that start noted last.
    return assetsDue(local, server, Job{.localRoot = localConfigRootPath}.localFolder());
}

Assets VersionContorller::RepairModel(const std::optional<AssetConfig>& local,
                                      const AssetConfig& server, const QString& mapName)
{
    const Job job{.localRoot = localConfigRootPath, .mapName = mapName};
    return assetsDue(local, server, job.localFolder());
}

void VersionContorller::start(const Job& job, Progress progress, Failure error)
{
    // An interrupted list is only good for the folders and the choice that it was made for.
    if (std::exchange(lastJob, job) != job)
        forgetRun();
    localConfigRootPath = job.localRoot;
    if (!runner)
        runner = std::make_shared<RoutineRunner>();
    // Stopped first, as two runs would share one list and index.
    runner->stopAll();
    runner->start(run(job, std::move(progress), std::move(error)));
}

void VersionContorller::forgetRun()
{
    curDownloadList.reset();
    curDonloadIndex = 0;
    serverConfig.clear();
}

// When a callback starts another run, this one ends at its next pause. So a pause follows each
// callback, or else nothing does.
Routine VersionContorller::run(Job job, Progress progress, Failure error)
{
    // With 5 assets due and a failure at index 2, the next start with equal arguments skips the
    // listing and goes on at 2.
    if (!curDownloadList)
        co_await listAssets(job, progress);
    // listAssets has logged the cause; neither callback hears of it.
    if (!curDownloadList)
        co_return;
    if (curDownloadList->empty()) {
        // Forgotten before the callback, so that a run started from there asks the server anew
        // instead of meeting this empty list.
        forgetRun();
        Log::info("不用更新");
        progress(1, 1);
    } else {
        co_await downloadAssets(job, progress, error);
    }
}

/// Leaves `curDownloadList` none when a configuration cannot be had.
Routine VersionContorller::listAssets(Job job, Progress progress)
{
    const QString url = job.serverFolder() + configName();
    Log::info((job.mapName ? "Modelserver:" : "server:") + url);
    const HttpTransfer transfer(requestFor(url));
    const Wait answered = done(transfer);
    co_await answered;
    if (!transfer.response().succeeded()) {
        Log::error(transfer.response().errorText());
        co_return;
    }
    const QByteArray& text = transfer.response().body;
    Log::info("服务器资源配置:" + QString::fromUtf8(text));

    const QString path = job.localFolder() + configName();
    const std::optional<AssetConfig> server = AssetConfig::parse(text);
    const std::optional<AssetConfig> local = AssetConfig::parse(Files::read(path).value_or(""));
    // A missing local file means a first run, for which everything is due. A file that exists but
    // cannot be parsed ends the run instead.
    if (!server || (!local && QFile::exists(path))) {
        Log::error("This is not a version configuration: " + (server ? path : url));
        co_return;
    }

    // Kept as raw bytes because finishRun stores it later, when this transfer and its response are
    // gone.
    serverConfig = text;
    if (job.mode == UpdateMode::CompareVersionConfig)
        curDownloadList = CompareVersionConfig(local, *server);
    else if (job.mapName)
        curDownloadList = RepairModel(local, *server, *job.mapName);
    else
        curDownloadList = Repair(local, *server);
    if (!curDownloadList->empty()) {
        progress(0, static_cast<int>(curDownloadList->size()));
        co_await nextFrame();
    }
}

Routine VersionContorller::downloadAssets(Job job, Progress progress, Failure error)
{
    if (!curDownloadList)
        co_return;
    const int count = static_cast<int>(curDownloadList->size());
    while (curDonloadIndex < count) {
        // The list is the process's, and may have been forgotten while this run waited.
        if (!curDownloadList)
            co_return;
        // A copy, since the list can be reset while this run waits for the transfer.
        const AssetItem asset = curDownloadList->at(curDonloadIndex);
        if (!Files::isPlainName(asset.HashName) || !Files::staysInside(asset.LocalPath)) {
            // Going on from here would fail for ever; only a new list can help.
            forgetRun();
            fail("The asset \"" + asset.HashName + "\" does not stay inside its folder.", error);
            co_return;
        }
        const QString url = job.serverFolder() + asset.HashName;
        const QString path = job.localFolder() + asset.LocalPath;
        QDir().mkpath(QFileInfo(path).path());
        if (job.assetName && job.assetName != asset.HashName) {
            ++curDonloadIndex;
            continue;
        }

        if (job.mapName)
            Log::info(url);
        const HttpTransfer transfer(requestFor(url));
        const Wait answered = done(transfer);
        co_await answered;
        const HttpResponse& answer = transfer.response();
        // The index has not moved yet, so a later start with the same arguments tries this asset
        // again.
        if (!answer.succeeded() || !Files::writeAtomically(path, answer.body)) {
            fail(answer.succeeded() ? "Cannot write " + path : answer.errorText(), error);
            co_return;
        }
        Log::info("下载成功：" + url);
        // The index moves on before the callback, so an equal run started from there continues
        // with the next asset. For 3 assets, all downloaded, the calls are (0, 2), (1, 2) and (2,
        // 2).
        const int index = curDonloadIndex++;
        if (curDonloadIndex == count) {
            // Whoever hears of the last asset finds the list stored.
            if (finishRun(job, error))
                progress(index, count - 1);
            co_return;
        }
        progress(index, count - 1);
        co_await nextFrame();
    }
    finishRun(job, error);
}

bool VersionContorller::finishRun(const Job& job, const Failure& error)
{
    const QString path = job.localFolder() + configName();
    // Written before forgetRun, which clears the text. The run is forgotten even if writing fails,
    // so the next start fetches and compares the lists again.
    const bool isStored = Files::writeAtomically(path, serverConfig);
    forgetRun();
    if (!isStored)
        fail("Cannot write " + path, error);
    return isStored;
}

} // namespace orbicard
