#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Window.h"

#include <cstdint>

namespace orbicard::samples {

/// Shows what the self-test logs, without its progress reports and the cache's own chatter.
class SelfTestView : public Component {
protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    Window m_window;
    std::uint64_t m_shownRevision = 0;
};

} // namespace orbicard::samples
