#pragma once

#include "platform/core/Tracked.h"

namespace orbicard {

class BasePanel;

/// The my page's settings: version, sound switch, cache clearing and links. Holding the button that
/// opens them for ten seconds switches the log and its window on or off.
class SettingsSheet : public Tracked {
public:
    explicit SettingsSheet(BasePanel& page);

    /// Reports a use of the settings to analytics.
    static void report(const char* label);

private:
    void open();
    void close();
    void switchSound();
    void showSoundOffer();
    void switchLog();
    void clearCache();
    void finishClearing();
    void hideClearedNotice();

    BasePanel& m_page;
    /// Set while the sound is switched off. It is not stored.
    bool isOnSound = false;
};

} // namespace orbicard
