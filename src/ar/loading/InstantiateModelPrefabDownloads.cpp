#include "ar/Current.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/viewer/FollowCameraController.h"
#include "frame/HalvoDebug.h"
#include "platform/core/Files.h"
#include "platform/core/Timers.h"

#include <QFile>

namespace orbicard {
namespace {

/// Whoever lowered the phone while waiting still gets to see what they waited for, even if the
/// card would not let it leave. Called before the content is made, whose routine may reach the
/// point where it reads the flight at once, when its file is read quickly.
void flyInIfCardIsLost()
{
    FollowCameraController* flight = FollowCameraController::inScene();
    if (flight && Current::TrackerType == TargetTrackerType::OffTarget)
        flight->isOffTarget = true;
}

} // namespace

void InstantiateModelPrefab::download(const QString& url, const QString& fileName, Step completion,
                                      Step poller)
{
    m_stage = Stage::Downloading;
    LoadProgress = 0;
    downLoad = std::make_unique<HttpDownLoad>();

    // The step ends with its download, and a cancel that came at the last moment still counts.
    const Callback<> complete(downLoad.get(), [this, completion] {
        if (!downLoad->isStop)
            (this->*completion)();
    });
    downLoad->DownLoad(url, getPath, fileName, [complete] { postToMain(complete); });
    if (poller) {
        m_poller = {this, poller};
        Timers::everyFrame(m_poller);
    }
}

void InstantiateModelPrefab::GetModel()
{
    HalvoDebug::Log("资源下载完成");
    isInfoLoadingPanel = false;
}

void InstantiateModelPrefab::GetTVideoAudio()
{
    download(imageAudio, uid() + ".mp4", &InstantiateModelPrefab::GetModel,
             &InstantiateModelPrefab::AssetTransparencyVideoProgressBar);
}

/// True in the one frame that finds the download done. The poller ends with the download.
bool InstantiateModelPrefab::pollDownload()
{
    // In this order, or a download that completes in between would pass for a failed one.
    const bool hasEnded = downLoad->hasEnded();
    const auto [progress, isDone] = downLoad->status();
    LoadProgress = progress;

    const bool isCancelled = downLoad->isStop;
    if (isDone || hasEnded || isCancelled) {
        Timers::remove(m_poller);
        m_stage = Stage::Idle;
    }
    return isDone && !isCancelled;
}

void InstantiateModelPrefab::AssetBundleProgressBar()
{
    if (pollDownload()) {
        HalvoDebug::Log("下载完成后如果在卡上就加载");
        flyInIfCardIsLost();
        instantiate(GetModelBundle(getPath + assetBunldeName));
    }
}

void InstantiateModelPrefab::AssetImageAuidoProgressBar()
{
    const bool isDone = pollDownload();
    if (isDone && QFile::rename(getPath + unfinishedSoundName(), getPath + uid() + ".mp3")) {
        HalvoDebug::Log("下载完成开始加载");
        instantiate(GetAudio(getPath + uid()));
    } else if (m_stage == Stage::Idle) {
        // This download has no loading screen whose cancel button would free the scanner.
        reportFailure("The sound of \"" + uid() + "\" could not be fetched.");
    }
}

void InstantiateModelPrefab::AssetTransparencyVideoProgressBar()
{
    if (pollDownload())
        instantiate(GetTransparencyVideo(getPath + uid()));
}

void InstantiateModelPrefab::AssetVideoProgressBar()
{
    if (pollDownload()) {
        flyInIfCardIsLost();
        instantiate(GetVideo());
    }
}

/// No record tells the length of an image card's sound, so it gets its name only once it is whole.
QString InstantiateModelPrefab::unfinishedSoundName() const
{
    return uid() + ".mp3" + Files::unfinishedSuffix;
}

} // namespace orbicard
