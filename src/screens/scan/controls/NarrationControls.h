#pragma once

#include "platform/core/Event.h"

#include <QString>

namespace orbicard {

class Button;
class Window;

/// The play and pause buttons of the current content's narration. Without content they only report
/// the tap.
class NarrationControls : public Tracked {
public:
    /// `eventId` is what analytics hears of a tap.
    NarrationControls(const Window& screen, QString eventId);

    /// Shows the button that fits the content's narration now. Without content the buttons stay
    /// as they were.
    void refresh();

    /// A tap has started the narration, or paused it.
    Event<bool> onSwitched;

private:
    void setPlaying(bool playing);
    void showPlaying(bool playing);

    Button& buttonAudiosPlay;
    Button& buttonAudiosPause;
    QString m_eventId;
};

} // namespace orbicard
