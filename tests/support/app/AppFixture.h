#pragma once

#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "frame/BasePanel.h"
#include "support/LoopFixture.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"
#include "support/ui/UiDriver.h"
#include "support/vision/TestCamera.h"

#include <optional>

namespace orbicard {

/// The whole app on a manual clock and a test device, talking real HTTP to a demo service in this
/// process. Arrange `site`, `service` and `device` as needed, then `launch`.
class AppFixture : public LoopFixture {
protected:
    /// Starts the service on the catalog.json that the test wrote into `site`, or, without one, on
    /// the generated demo content. `launch` does this unless the test has.
    void startService();

    /// Starts the app in a window of 540 × 960. Its cameras are `cameras`, tracked on the main
    /// thread.
    void launch();

    /// Ends the app. The data folder stays, so `launch` then restarts it.
    void quit();

    /// Stores a login for `phone`, got from the service as the login screen would get it.
    void logIn(const QString& phone = "13800138000");

    /// Holds a card of the demo content, such as "vase", or any picture in front of the camera.
    void showCard(const QString& name);
    void showCard(const QImage& picture, const CardPlace& place = {});

    /// Runs until a card is tracked; the camera must be on. Time passes only between requests to
    /// the recognition service, so none of them times out.
    [[nodiscard]] bool awaitCard();

    /// Shows the card, and waits until its content is there or the image viewer has been asked for.
    void scanCard(const QString& name);
    void scanCard(const QImage& picture);

    /// Takes the card away, and runs the few frames until it counts as lost.
    void hideCard();

    /// A path in the generated demo content.
    [[nodiscard]] static QString demoContent(const QString& name = {});

    template <class Panel = BasePanel>
    [[nodiscard]] Panel& panel(UIPanelType type) const
    {
        return app->panels().panel<Panel>(type);
    }

    demo::DemoSite site;
    std::optional<demo::DemoService> service;
    /// Filled in by `startService`; a test may change them before `launch`.
    Settings settings;
    std::optional<TestDevice> device{std::in_place};
    const std::shared_ptr<TestCamera> camera = std::make_shared<TestCamera>();
    CameraFeeds cameras{camera};
    UiDriver user{[this] { step(); }};
    std::optional<OrbicardApp> app;
};

} // namespace orbicard
