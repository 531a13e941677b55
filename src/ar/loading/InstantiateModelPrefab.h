#pragma once

#include "api/models/ArCard.h"
#include "api/models/Enums.h"
#include "ar/loading/HttpDownLoad.h"
#include "platform/core/Outcome.h"
#include "platform/scene/SceneObject.h"

class QDateTime;

namespace orbicard {

class ReloadPanel;

/// The content loader that every target object carries. It looks the card up by the object's name,
/// which is the target's uid, reuses or downloads the card's resource and makes it the current
/// content, below the target object.
class InstantiateModelPrefab : public Component {
public:
    InstantiateModelPrefab();
    ~InstantiateModelPrefab() override;

    /// Starts the search for the card.
    void SetAsyncAssets();

    /// Gives up the load under way, at whatever stage: nothing of it appears or sounds later.
    /// Content that exists already is the caller's to remove.
    void abandonLoad();

    /// A search, a download that can still succeed or an instantiation is under way.
    [[nodiscard]] bool isBusy() const;

    /// Unix time in whole seconds.
    [[nodiscard]] static qint64 DateTimeToLong(const QDateTime& time);

    /// Of the present download, from 0 to exactly 1.
    float LoadProgress = 0;
    /// Asks the scan screen to open the loading screen.
    bool isInfoLoadingPanel = false;
    /// The present or last download; none before the first. Setting its `isStop` cancels the load.
    std::unique_ptr<HttpDownLoad> downLoad;

private:
    using Step = void (InstantiateModelPrefab::*)();
    enum class Stage { Idle, Searching, Downloading, Instantiating };

    void onCreated() override;

    // The search, and the choice by category.
    void takeAnswer(const Outcome<std::optional<ArCard>>& answer);
    void reportFailure(const QString& message);
    /// Shows `resource`, which is the card's own.
    void load(const ArCard& card, const ArResource& resource);
    void publishFacts(const ArCard& card, const ArResource& resource, ResourceCate cate);
    void loadBundle(const ArResource& resource, ResourceCate cate);
    void loadImage(const ArCard& card, const ArResource& resource);
    void loadTransparentVideo(const ArCard& card, const ArResource& resource);
    void loadVideo(const ArResource& resource);
    /// Lets recognition start the next search.
    void endLoad();

    // Downloads, their completion steps and their pollers.
    void download(const QString& url, const QString& fileName, Step completion, Step poller);
    void GetModel();
    void GetTVideoAudio();
    [[nodiscard]] bool pollDownload();
    void AssetBundleProgressBar();
    void AssetImageAuidoProgressBar();
    void AssetTransparencyVideoProgressBar();
    void AssetVideoProgressBar();
    [[nodiscard]] QString unfinishedSoundName() const;

    // From a stored file to content.
    void instantiate(Routine routine);
    Routine GetModelBundle(QString path);
    Routine GetFrameBundle(QString path) { return GetModelBundle(std::move(path)); }
    Routine GetVideo();
    Routine GetTransparencyVideo(QString basePath);
    Routine GetAudio(QString basePath);
    SceneObject& makeVideo(const QString& templatePath);
    Routine present(Weak<SceneObject> content);

    [[nodiscard]] const QString& uid() const { return object().name(); }

    /// The folder of the stored files, ending in "/".
    QString getPath;
    QString assetBunldeName;
    /// The address of an image card's sound, or of the video that follows its sound.
    QString imageAudio;
    /// The card's placement of the content's first child; the rotation in degrees.
    QVector3D resourcesLoPosition;
    QVector3D resourcesRotion;
    QVector3D resourcesScale = unitScale;
    DeviceModelSystem GetPlatform = DeviceModelSystem::ANDROID;
    std::unique_ptr<ReloadPanel> reloadPanel;

    Stage m_stage = Stage::Idle;
    Callback<> m_poller;
};

} // namespace orbicard
