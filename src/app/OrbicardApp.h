#pragma once

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"
#include "platform/vision/VisionRig.h"

namespace orbicard {

struct Settings;
class UIMananger;

/// The running app: the one place that wires the services together. Making it opens the window on
/// the catalogue; destroying it leaves the process as it found it.
/// The frame loop and the device come from outside, so that tests can bring their own.
class OrbicardApp : public Tracked {
public:
    /// `findFeeds` lists the cameras; it is first asked when the scanner opens.
    OrbicardApp(const Settings& settings, std::function<CameraFeeds()> findFeeds,
                ImageTracker::Mode trackerMode = ImageTracker::Mode::Threaded);
    ~OrbicardApp();

    [[nodiscard]] UIMananger& panels() const;

private:
    /// Applies the settings first of all, and resets process-wide state last of all.
    struct Configuration {
        explicit Configuration(const Settings& settings);
        ~Configuration();
    };

    Configuration m_configuration;
    Scene m_scene;
    UiRoot m_ui;
    SceneRenderer m_renderer{m_ui.engine(), m_ui.backdrop(), m_ui.foreground()};
};

} // namespace orbicard
