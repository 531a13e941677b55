#pragma once

#include "platform/ui/ProgressBar.h"

namespace orbicard {

/// A bar whose value the user can drag.
class Slider : public ProgressBar {
public:
    /// The user changed the value; `setValue` does not raise it.
    [[nodiscard]] Event<>& onChanged() { return m_onChanged; }

protected:
    void onCreated() override;

private:
    Event<> m_onChanged;
};

} // namespace orbicard
