#pragma once

#include "frame/ScrollPaneHeader.h"

namespace orbicard::samples {

/// A pull-to-refresh header for a component whose controller is called "c1".
class ScrollPaneHeaderTarnstore : public ScrollPaneHeader {
protected:
    [[nodiscard]] QString controllerName() const override { return "c1"; }
};

} // namespace orbicard::samples
