/*
 * Takes the card named by PlatformUtils::IsArImageNum from lookup to a model standing before the
 * preview camera. SetAsyncAssets asks for the card, takeAnswer checks the answer, and load either
 * uses the stored file or starts a download that AssetBundleProgressBar watches once a frame. Both
 * ways end in GetModelBundle, which lets place build the model and then makes it the current
 * content. abandon can cut in at each of these stages, and SetAsyncAssets calls it first so that a
 * new request starts from a cleared state.
 */
#include "screens/scan/preview/VRShowModelBundle.h"

#include "api/ArApiProvider.h"
#include "ar/Current.h"
#include "ar/loading/StoredFile.h"
#include "ar/viewer/Content.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "ar/viewer/FollowCameraController.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "platform/core/Files.h"
#include "platform/core/Timers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/scene/bundle/Bundle.h"

#include <QCoreApplication>

namespace orbicard {

VRShowModelBundle& VRShowModelBundle::inScene()
{
    // The current scene must hold this object with the component on it, since callers get a
    // reference and cannot test for its absence.
    return *Scene::current().componentAt<VRShowModelBundle>(u"3D/ShowCamera");
}

ViewCamera& VRShowModelBundle::camera() const
{
    return *object().component<ViewCamera>();
}

void VRShowModelBundle::SetAsyncAssets()
{
    abandon();
    getPath = StoredFile::folder();
    // The handler belongs to the fresh m_lookup. When abandon resets that, the handler goes with
    // it, so a late answer cannot load a card that has been left.
    whenDone(ArApiProvider::Instance()->Ar.ImageSearchAsync(PlatformUtils::IsArImageNum,
                                                            GetPlatform, false),
             {&m_lookup.emplace(), std::bind_front(&VRShowModelBundle::takeAnswer, this)});
}

void VRShowModelBundle::abandon()
{
    m_lookup.reset();
    // The download is only told to stop and the object is kept; load destroys it before it looks
    // at the file.
    if (downLoad)
        downLoad->isStop = true;
    // Without this, the poll could see the stopped download as done and start loading its file.
    Timers::remove({this, &VRShowModelBundle::AssetBundleProgressBar});
    stopRoutines();
    isInfoLoadingPanel = false;
    LoadProgress = 0;
    PlatformUtils::ModelName = "";
}

void VRShowModelBundle::takeAnswer(const Outcome<std::optional<ArCard>>& answer)
{
    QString failure;
    // The order of the tests matters: a failed answer has no value to read, and a card must exist
    // before its resource is looked at. The name is tested before load joins it to the folder
    // path.
    if (answer.failed())
        failure = answer.errorText();
    else if (const std::optional<ArCard>& card = answer.value(); !card || !card->resource)
        failure = "The backend knows no such card, or no model of it.";
    else if (!Files::isPlainName(card->resource->name))
        failure = "The name \"" + card->resource->name + "\" does not stay inside its folder.";
    else
        return load(*card, *card->resource);

    if (!PlatformUtils::GetNetworkState())
        NoNetworkPanel::open();
    HalvoDebug::Log(failure);
}

void VRShowModelBundle::load(const ArCard& card, const ArResource& resource)
{
    const ArCardConfig config = card.arConfig.value_or(ArCardConfig());
    PlatformUtils::VRBackground = card.vrBackground;
    PlatformUtils::ModelName = card.name;
    assetBunldeName = resource.name;
    resourcesRotion = {config.vrRotateX, config.vrRotateY, config.vrRotateZ};

    // Waits for a cancelled download, which must be done with the file before that is judged.
    downLoad.reset();
    const QString path = getPath + assetBunldeName;
    // A reusable file needs no progress display, so isInfoLoadingPanel keeps the false that
    // abandon gave it.
    if (StoredFile::reuseOrDelete(path, resource) == StoredFile::Verdict::Reusable)
        return startRoutine(GetModelBundle(path));

    isInfoLoadingPanel = true;
    camera().setEnabled(true);
    downLoad = std::make_unique<HttpDownLoad>();
    // GetModel only writes to the log. The poll registered next is what notices the end of the
    // download and starts the loading.
    downLoad->DownLoad(resource.key, getPath, assetBunldeName, &VRShowModelBundle::GetModel);
    Timers::everyFrame({this, &VRShowModelBundle::AssetBundleProgressBar});
}

void VRShowModelBundle::GetModel()
{
    HalvoDebug::Log("资源下载完成");
}

void VRShowModelBundle::AssetBundleProgressBar()
{
    const auto [progress, isDone] = downLoad->status();
    LoadProgress = progress;
    if (!isDone)
        return;

    HalvoDebug::Log("下载完成后如果在卡上就加载");
    // The poll must go once the download is done, or each further frame would start another
    // GetModelBundle.
    Timers::remove({this, &VRShowModelBundle::AssetBundleProgressBar});
    startRoutine(GetModelBundle(getPath + assetBunldeName));
    FollowCameraController::inScene()->isOffTarget = false;
    PlatformUtils::ModelName = "";
}

Routine VRShowModelBundle::GetModelBundle(QString path)
{
    camera().setEnabled(true);
    // Content that reached a card just as the scanner was left would be orphaned by this model.
    DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
    Routine placing = place(std::move(path), resourcesRotion);
    co_await std::move(placing);
    co_await endOfFrame();
    PlatformUtils::ModelName = "";
    // The model is taken to be the first child, so no other child of this object may come before
    // it.
    Current::TrackerObject = object().child(0);
}

Routine VRShowModelBundle::showSampleModel()
{
    return place(QCoreApplication::applicationDirPath() + "/assets/BL_1_ZivuRoraRedAvIv.i3d", {});
}

// Both parameters are taken by value because the routine goes on after its caller has returned. If
// the bundle fails to load, the error is logged and no object is created. With a fitted box
// centred at (0, 1, 0), the model part moves to (0, -1, 0), which brings its middle to the origin
// of the model.
Routine VRShowModelBundle::place(QString path, QVector3D rotation)
{
    const QFuture<Bundle> loading = Bundle::load(path);
    const Wait loaded = finished(loading);
    co_await loaded;
    const Outcome<Bundle> bundle(loading);
    if (bundle.failed()) {
        HalvoDebug::Log(bundle.errorText());
        co_return;
    }
    SceneObject& model = Content::instantiate(bundle.value(), object());
    model.setLocalPosition(FollowCameraController::previewPosition);
    model.setLocalEulerAngles(rotation);
    model.setLocalScale(unitScale);
    // A plain model stands on its foot, which would leave it above the middle of the screen, and
    // too high to be seen from above. Its middle goes there instead, and it turns about that.
    if (const std::optional<Bounds> box = bundle.value().fittedBox())
        Content::part(&model, Content::Part::Model)->setLocalPosition(-box->centre());
}

} // namespace orbicard
