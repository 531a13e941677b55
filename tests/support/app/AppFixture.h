#pragma once

#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "frame/BasePanel.h"
#include "support/LoopFixture.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"
#include "support/ui/UiDriver.h"

#include <optional>

namespace orbicard {

/// The whole app on a manual clock and a test device, talking real HTTP to a demo service in this
/// process. Arrange `site`, `service` and `device` as needed, then `launch`.
class AppFixture : public LoopFixture {
protected:
    /// Starts the service on the catalog.json that the test wrote into `site`, or, without one, on
    /// the generated demo content. `launch` does this unless the test has.
    void startService();

    /// Starts the app in a window of 540 × 960. `cameras` as on the command line.
    void launch(const QStringList& cameras = {"none"});

    /// Ends the app. The data folder stays, so `launch` then restarts it.
    void quit();

    /// Stores a login for `phone`, got from the service as the login screen would get it.
    void logIn(const QString& phone = "13800138000");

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
    UiDriver user{[this] { step(); }};
    std::optional<OrbicardApp> app;
};

} // namespace orbicard
