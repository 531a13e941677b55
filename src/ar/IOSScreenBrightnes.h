#pragma once

#include "platform/scene/Component.h"

#include <QString>

namespace orbicard {

/// Brightens the screen while the AR camera runs, and receives the result of a native save to the
/// photo album. It sits on the object "3D".
class IOSScreenBrightnes : public Component {
public:
    /// The one on "3D", or none.
    [[nodiscard]] static IOSScreenBrightnes* inScene();

    /// Where the system's save-to-album routine reports.
    void SaveImageToPhotosAlbumCallBack(const QString& message);

    /// The last such report; null until there is one.
    QString imageCallbackMsg;

private:
    void onCreated() override;
    void onFixedStep() override;
    void onSuspended() override;

    /// From 0 to 1; it keeps its level while the camera is off.
    float brightnesValue = 0.3F;
    /// The app has lost the focus or is out of sight.
    bool isPaused = false;
};

} // namespace orbicard
