/*
 * Wires the running app together and takes it apart again. The constructor applies the settings,
 * connects the window and the device, fills the scene and shows the window last. The destructor
 * body releases the panels and the scene while the window root still exists. The members then go
 * in reverse order of declaration, so the configuration outlives the others.
 */
#include "app/OrbicardApp.h"

#include "api/ArApiProvider.h"
#include "app/ArScene.h"
#include "app/GameManager.h"
#include "app/Settings.h"
#include "frame/AppStatusBar.h"
#include "frame/ProcessDeepLinkMngr.h"
#include "frame/ScreenSettings.h"
#include "frame/UIMananger.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"
#include "util/AESHelper.h"
#include "util/AppConfig.h"
#include "util/DESHelper.h"

namespace orbicard {

// Copies the settings into static fields and services that the rest of the program reads. It runs
// as the first member's constructor, so the scene and the window are built with these values in
// place.
OrbicardApp::Configuration::Configuration(const Settings& settings)
{
    Http::setCaFile(settings.caFile);
    ArApiProvider::initialise({settings.api.baseUrl, settings.api.appKey, settings.api.appSecret});
    ScreenSettings::analyticsAppId = settings.analyticsAppId;
    ScreenSettings::shortLinkHost = settings.shortLinkHost;
    ScreenSettings::icpHost = settings.icpHost;
    Brisma::AppConfig::ApiPostUrl = settings.vendorService.baseUrl;
    Brisma::AppConfig::AppKey = settings.vendorService.appKey;
    Brisma::AppConfig::AppSecret = settings.vendorService.appSecret;
    Brisma::AESHelper::Keys = settings.aesVector;
    Brisma::DESHelper::Keys = settings.desVector;
}

OrbicardApp::Configuration::~Configuration()
{
    // The scene, the window root and the renderer are destroyed by now, so their destructors could
    // still use the process-wide variables.
    ProcessState::resetAll();
}

OrbicardApp::OrbicardApp(const Settings& settings, std::function<CameraFeeds()> findFeeds,
                         ImageTracker::Mode trackerMode)
    : m_configuration(settings)
{
    m_ui.onClosed().add([] { Device::current().quit(); });
    // Bound to `this`, unlike the handler above, which captures nothing and needs no owner.
    Device::current().onRelaunched.add({this, [this] { m_ui.showOnScreen(); }});

    const RecognitionSettings recognition{settings.recognitionUrl, settings.recognitionKey,
                                          settings.recognitionTimeout};
    buildArScene(m_scene, {std::move(findFeeds), recognition, trackerMode});
    m_scene.create("Stage Camera").addComponent<ScreenShotImgGloader>();
    m_scene.create("StatusBar").addComponent<AppStatusBar>();
    m_scene.create("DeepLinks").addComponent<ProcessDeepLinkMngr>();
    m_scene.create("GameManager").addComponent<GameManager>();
    m_ui.showOnScreen();
}

OrbicardApp::~OrbicardApp()
{
    Http::shutDown();
    // Screens hold on to things in the scene, and things in the scene own windows.
    GameManager::Instance->currentUIManager.reset();
    // Cleared by hand because `m_ui` is declared after `m_scene` and would otherwise be destroyed
    // first, before the scene objects that own windows.
    m_scene.clear();
}

// Valid only while the GameManager lives and holds a manager, as neither pointer is checked.
UIMananger& OrbicardApp::panels() const
{
    return *GameManager::Instance->currentUIManager;
}

} // namespace orbicard
