#pragma once

#include "platform/ui/Widget.h"

namespace orbicard {

/// A named animation of a component (`Motion` in a package). It moves only while it is on screen.
class Transition : public Widget {
public:
    /// Plays from the start.
    void play();

    /// One that has an end is left at its end.
    void stop();

    [[nodiscard]] bool isPlaying() const;
};

} // namespace orbicard
