#pragma once

#include "platform/ui/Widget.h"

namespace orbicard {

/// Shows a value between 0 and a maximum that its package sets.
class ProgressBar : public Widget {
public:
    [[nodiscard]] double value() const;
    void setValue(double value);
    [[nodiscard]] double maximum() const;
};

} // namespace orbicard
