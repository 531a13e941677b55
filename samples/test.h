#pragma once

#include "platform/scene/Component.h"

namespace orbicard::samples {

/// The web cache's self-test. It walks requests through the network, memory and disk, logs each
/// answer, and logs an error for each that came from elsewhere than expected. It clears the disk
/// tier, and ends with the statistics after 21 seconds.
class test : public Component {
protected:
    void onFirstFrame() override;
};

} // namespace orbicard::samples
