/*
 * Takes a scanned image from the search for its card to content or a download. SetAsyncAssets
 * starts the search, takeAnswer sorts out answers that lead nowhere, and load checks the resource,
 * publishes its facts and picks a loader by kind. Each loader first tries the stored file.
 * `m_stage` tells how far things are, and both failed and abandoned loads pass through endLoad.
 */
#include "ar/loading/InstantiateModelPrefab.h"

#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "ar/Current.h"
#include "ar/loading/StoredFile.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "frame/dialogs/ReloadPanel.h"
#include "platform/core/Files.h"
#include "platform/core/Timers.h"
#include "platform/vision/CameraSource.h"

#include <QFile>

namespace orbicard {

using StoredFile::Verdict;

InstantiateModelPrefab::InstantiateModelPrefab() = default;

InstantiateModelPrefab::~InstantiateModelPrefab() = default;

void InstantiateModelPrefab::onCreated()
{
    reloadPanel = std::make_unique<ReloadPanel>();
}

bool InstantiateModelPrefab::isBusy() const
{
    // A finished download stays busy until the stage moves on, so that its result can still be
    // taken up. One that was stopped, or whose thread ended without the whole file, no longer
    // counts.
    if (m_stage == Stage::Downloading)
        return !downLoad->isStop && (downLoad->isDone || !downLoad->hasEnded());
    return m_stage != Stage::Idle;
}

qint64 InstantiateModelPrefab::DateTimeToLong(const QDateTime& time)
{
    return PlatformUtils::DateTimeToLong(time);
}

void InstantiateModelPrefab::SetAsyncAssets()
{
    // Set before the request, because takeAnswer drops an answer that comes in any other stage.
    m_stage = Stage::Searching;
    Timers::remove(m_poller);
    getPath = StoredFile::folder();
    whenDone(ArApiProvider::Instance()->Ar.ImageSearchAsync(uid(), GetPlatform, true),
             {this, &InstantiateModelPrefab::takeAnswer});
}

void InstantiateModelPrefab::abandonLoad()
{
    // Only raises the flag and does not wait for the thread, so the caller is not held up. It must
    // come before endLoad, which resets the stage tested here.
    if (m_stage == Stage::Downloading)
        downLoad->isStop = true;
    Timers::remove(m_poller);
    stopRoutines();
    isInfoLoadingPanel = false;
    PlatformUtils::IsInfoScanitImagePanel = false;
    endLoad();
}

void InstantiateModelPrefab::endLoad()
{
    m_stage = Stage::Idle;
    PlatformUtils::ModelName = "";
}

void InstantiateModelPrefab::takeAnswer(const Outcome<std::optional<ArCard>>& answer)
{
    // An answer that arrives after abandonLoad finds the stage Idle and is dropped.
    if (m_stage != Stage::Searching)
        return;
    if (answer.failed()) {
        GetModel();
        reportFailure(answer.errorText());
        return;
    }

    // A user who has left the scanner meanwhile would hear content that nothing shows or stops.
    const CameraSource* camera = ArService::CameraDevice();
    const std::optional<ArCard>& card = answer.value();
    // No card is an ordinary answer and ends the load without a dialog. A missing camera does not
    // prevent loading; only one that is switched off does.
    if (!card || (camera && !camera->isEnabled())) {
        endLoad();
        return;
    }

    // Set before anything is loaded, as a VideoPlayerAgent reads it on its first frame to decide
    // whether it listens for the lost card.
    Current::OpenOffCardMode = card->outOfCard;
    if (reloadPanel->isShown() || !card->resource)
        endLoad();
    else
        load(*card, *card->resource);
}

void InstantiateModelPrefab::reportFailure(const QString& message)
{
    // Comes first so that the load is over in every branch below, including the early return when
    // the reload panel is already open.
    endLoad();
    if (!PlatformUtils::GetNetworkState())
        Timers::nextTick({this, &NoNetworkPanel::open});
    else if (reloadPanel->isShown())
        return;
    else
        reloadPanel->show();
    HalvoDebug::Log(message);
}

void InstantiateModelPrefab::load(const ArCard& card, const ArResource& resource)
{
    using enum ResourceCate;
    Current::ResourceCate = resource.cate;
    HalvoDebug::Log("当前识别图的资源类型：" + resource.cate);

    const std::optional<ResourceCate> cate = resourceCateNamed(resource.cate);
    // Unknown kinds, sounds and attachments have no loader here, so they end quietly and publish
    // nothing but the kind.
    if (!cate || cate == AUDIO || cate == ATTACHMENT) {
        endLoad();
        return;
    }
    const bool isBundle = cate == AR_MODEL || cate == SEQUENCE_FRAME;
    // Bundles are stored under the resource's name, the other kinds under the uid, so the name
    // checked is the one the loader will use. The check precedes the loaders because they delete
    // files at such paths as well as write them.
    if (const QString& name = isBundle ? resource.name : uid(); !Files::isPlainName(name)) {
        reportFailure("The name \"" + name + "\" does not stay inside its folder.");
        return;
    }

    // Must precede the loaders: with a reusable file they instantiate at once.
    publishFacts(card, resource, *cate);
    if (isBundle)
        loadBundle(resource, *cate);
    else if (cate == IMAGE)
        loadImage(card, resource);
    else if (cate == TRANSPARENCY_VIDEO)
        loadTransparentVideo(card, resource);
    else
        loadVideo(resource);
}

void InstantiateModelPrefab::publishFacts(const ArCard& card, const ArResource& resource,
                                          ResourceCate cate)
{
    const ArCardConfig config = card.arConfig.value_or(ArCardConfig());
    resourcesLoPosition = {config.arPosX, config.arPosY, config.arPosZ};
    resourcesRotion = {config.arRotateX, config.arRotateY, config.arRotateZ};
    resourcesScale = {config.arScaleX, config.arScaleY, config.arScaleZ};
    PlatformUtils::ModelName = card.name;
    // True for every kind but a model, so for videos and sequences as well.
    Current::ResourceCateImage = cate != ResourceCate::AR_MODEL;

    if (cate == ResourceCate::IMAGE) {
        PlatformUtils::ModelTipsName = card.name;
        PlatformUtils::ModelInfo = card.intro;
        PlatformUtils::ModelUrl = resource.key;
        PlatformUtils::VRBackground = card.vrBackground;
        PlatformUtils::ImageStarScale = {config.arScaleX, config.arScaleY};
    } else {
        // VideoPlayerAgent takes its looping from this on its first frame.
        PlatformUtils::IsARVideoLoop = card.isArVideoLoop;
    }

    if (cate == ResourceCate::SEQUENCE_FRAME)
        HalvoDebug::Log("xuliezhen");
    else
        PlatformUtils::TDAA_CUSTOM("扫描_成功", card.name);
}

void InstantiateModelPrefab::loadBundle(const ArResource& resource, ResourceCate cate)
{
    const bool isSequence = cate == ResourceCate::SEQUENCE_FRAME;
    assetBunldeName = resource.name;
    const QString path = getPath + assetBunldeName;
    // Judged before any download, because the downloader continues a file left in place instead of
    // replacing it.
    const Verdict verdict = StoredFile::reuseOrDelete(path, resource);
    if (verdict == Verdict::Reusable) {
        instantiate(isSequence ? GetFrameBundle(path) : GetModelBundle(path));
        return;
    }
    if (isSequence && verdict == Verdict::Incomplete)
        HalvoDebug::Log(resource.key);
    isInfoLoadingPanel = true;
    download(resource.key, assetBunldeName, &InstantiateModelPrefab::GetModel,
             &InstantiateModelPrefab::AssetBundleProgressBar);
}

void InstantiateModelPrefab::loadImage(const ArCard& card, const ArResource& resource)
{
    // What is stored for an image is its sound, so the verdict concerns the .mp3. GetAudio is
    // given the path without the extension.
    const Verdict verdict = StoredFile::reuseOrDeleteSound(getPath + uid() + ".mp3", resource);
    if (verdict == Verdict::Reusable) {
        instantiate(GetAudio(getPath + uid()));
        return;
    }
    if (verdict == Verdict::Incomplete)
        HalvoDebug::Log("正在下载");
    // Without a sound there is nothing to download. endLoad is not used here, as it would clear
    // the model's name.
    if (card.audio.isEmpty()) {
        // The name stays set until the scan screen has handed over to the image viewer.
        m_stage = Stage::Idle;
        PlatformUtils::IsInfoScanitImagePanel = true;
        return;
    }
    imageAudio = card.audio;
    // A leftover under this name may belong to another card's sound; removing it makes the
    // download begin at zero.
    QFile::remove(getPath + unfinishedSoundName());
    download(imageAudio, unfinishedSoundName(), &InstantiateModelPrefab::GetModel,
             &InstantiateModelPrefab::AssetImageAuidoProgressBar);
}

void InstantiateModelPrefab::loadTransparentVideo(const ArCard& card, const ArResource& resource)
{
    const QString basePath = getPath + uid();
    // The video alone decides: if it is reusable, the sound beside it is neither checked nor
    // fetched again.
    if (StoredFile::reuseOrDelete(basePath + ".mp4", resource) == Verdict::Reusable) {
        instantiate(GetTransparencyVideo(basePath));
        return;
    }
    // The stored sound belongs to the old video, and the downloader would append to it.
    QFile::remove(basePath + ".mp3");
    // Holds the key of the video here, whereas loadImage keeps the sound's address in it. It is
    // set before either branch, since GetTVideoAudio takes no arguments.
    imageAudio = resource.key;
    isInfoLoadingPanel = true;
    // The sound is fetched first, with GetTVideoAudio handed over as the following step; a card
    // without sound goes there directly.
    if (card.audio.isEmpty())
        GetTVideoAudio();
    else
        download(card.audio, uid() + ".mp3", &InstantiateModelPrefab::GetTVideoAudio, nullptr);
}

void InstantiateModelPrefab::loadVideo(const ArResource& resource)
{
    // Named after the uid and not the resource, so a later scan with the same uid finds the file
    // again.
    const QString fileName = uid() + ".mp4";
    if (StoredFile::reuseOrDelete(getPath + fileName, resource) == Verdict::Reusable) {
        instantiate(GetVideo());
        return;
    }
    isInfoLoadingPanel = true;
    download(resource.key, fileName, &InstantiateModelPrefab::GetModel,
             &InstantiateModelPrefab::AssetVideoProgressBar);
}

} // namespace orbicard
