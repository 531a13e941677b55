#pragma once

#include "platform/core/Tracked.h"

namespace orbicard {

class Window;

/// Tells how a save to the gallery went, through two children of a screen: the notice "PhtotTips",
/// and "ButtonPhtotTips", which leads to the app's settings.
class SaveTips : public Tracked {
public:
    /// The screen has its content, and outlives this.
    explicit SaveTips(Window& screen);

    /// Follows the last result message; an unknown one changes nothing.
    void showResult();
    void showSaved();
    void showFailed();
    void hideFailed();

private:
    void hideSaved();

    Window& m_screen;
};

} // namespace orbicard
