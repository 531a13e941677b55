/*
 * Brings up the user interface when its object is created, and handles the back key and the end of
 * the analytics session. Creation makes the object survive scene loads, publishes it as Instance
 * and switches the camera off before the interface starts.
 */
#include "app/GameManager.h"

#include "api/ArService.h"
#include "app/Panels.h"
#include "app/UpdateCheck.h"
#include "frame/HalvoDebug.h"
#include "frame/ScrollPaneHeader.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"
#include "platform/vision/CameraSource.h"
#include "webcache/ListAtlasGLoader.h"

namespace orbicard {

GameManager::GameManager(bool deleteAllKey) : DeleteAllKey(deleteAllKey) {}

GameManager::~GameManager() = default;

void GameManager::onCreated()
{
    Scene::current().keepAcrossLoads(object());
    Instance = this;
    HalvoDebug::EnableLog = false;
    if (CameraSource* camera = ArService::CameraDevice())
        camera->setEnabled(false);
    // An existing UI manager is kept, so the packages and the first screen are not set up twice.
    if (!currentUIManager)
        startUi();
    if (DeleteAllKey)
        Device::current().preferences().clear();
}

void GameManager::startUi()
{
    // The callback holds a bare pointer to this object, which must still exist whenever the UI
    // manager calls it.
    currentUIManager =
        std::make_unique<UIMananger>(panelRecipes(), [this] { checkForUpdate(*this); });

    UiRoot& ui = UiRoot::current();
    ui.setDefaultFont("SimSun");
    for (const char* path : {"UI/PublicPackage", "UI/Panel_NoNetwork", "UI/Panel_UpdateTips"})
        ui.packages().load(path);
    ui.packages().setLoaderClass<ListAtlasGLoader>();
    ui.packages().setComponentClass<ScrollPaneHeader>(ScrollPaneHeader::url);
    ui.setClickSound("ui://PublicPackage/Effect_Tick");

    // Comes last, once the font, packages and custom classes are registered for the panels.
    currentUIManager->MainUIManager();
}

void GameManager::onFrame()
{
    Device& device = Device::current();
    // On other platforms the back key is not even queried.
    if (device.platform() == RuntimePlatform::Android && Input::current().backKeyReleased())
        device.quit();
}

void GameManager::onDestroyed()
{
    Device::current().analytics().stopSession();
}

} // namespace orbicard
