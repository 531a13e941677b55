#pragma once

#include "platform/core/Tracked.h"

namespace orbicard {

class Controller;
class Window;

/// The scan screen's torch buttons and camera switch, and its notice when there is no picture.
class CameraControls : public Tracked {
public:
    explicit CameraControls(const Window& screen);

    /// Says so when the machine has no camera, or will not give it.
    void refresh();

private:
    void switchTorch();

    Controller& m_notice;
    /// Set while the torch is off, and so may be turned on.
    bool flashON = true;
};

} // namespace orbicard
