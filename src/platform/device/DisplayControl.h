#pragma once

namespace orbicard {

enum class StatusBarState { Visible, VisibleOverContent, TranslucentOverContent, Hidden };

/// The system's side of the screen: status bar, brightness and sleep.
class DisplayControl {
public:
    /// The brightness that leaves the choice to the system.
    static constexpr float systemBrightness = -1;

    virtual ~DisplayControl() = default;

    virtual void setStatusBarDimmed(bool dimmed) = 0;
    virtual void setStatusBarState(StatusBarState state) = 0;
    /// 0 to 1 for the app's window, or `systemBrightness`. Cheap enough to call at every step.
    virtual void setBrightness(float level) = 0;
    /// True: the screen never sleeps. False: the system's time-out applies.
    virtual void setKeepAwake(bool on) = 0;
};

} // namespace orbicard
