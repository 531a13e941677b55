#pragma once

#include "api/models/ArCard.h"
#include "api/models/Enums.h"
#include "ar/loading/HttpDownLoad.h"
#include "platform/core/Outcome.h"
#include "platform/scene/SceneObject.h"

namespace orbicard {

class ViewCamera;

/// Loads the model of the card `PlatformUtils::IsArImageNum` for the 3D preview, and makes it the
/// current content in front of the preview camera, on whose object it sits.
class VRShowModelBundle : public Component {
public:
    /// The one on "3D/ShowCamera".
    [[nodiscard]] static VRShowModelBundle& inScene();

    [[nodiscard]] ViewCamera& camera() const;

    /// Looks the card up, then reuses or downloads its bundle.
    void SetAsyncAssets();

    /// Drops the lookup, download or load that is under way. A partial file stays on disk.
    void abandon();

    /// Shows the sample model that is kept beside the program, if there is one.
    Routine showSampleModel();

    /// A download is under way, and its progress is to be shown.
    bool isInfoLoadingPanel = false;
    /// From 0 to exactly 1.
    float LoadProgress = 0;

private:
    void takeAnswer(const Outcome<std::optional<ArCard>>& answer);
    /// Shows `resource`, which is the card's own.
    void load(const ArCard& card, const ArResource& resource);
    void AssetBundleProgressBar();
    static void GetModel();
    Routine GetModelBundle(QString path);
    Routine place(QString path, QVector3D rotation);

    /// The folder of the stored files, ending in "/".
    QString getPath;
    QString assetBunldeName;
    /// In degrees.
    QVector3D resourcesRotion;
    std::unique_ptr<HttpDownLoad> downLoad;
    DeviceModelSystem GetPlatform = DeviceModelSystem::ANDROID;
    /// Owns the handler of the awaited answer.
    std::optional<Tracked> m_lookup;
};

} // namespace orbicard
