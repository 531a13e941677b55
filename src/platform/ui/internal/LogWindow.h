#pragma once

#include "platform/core/Tracked.h"

#include <cstdint>
#include <optional>

class QQuickItem;

namespace orbicard {

class UiPackages;
class Widget;

/// Shows the latest lines of the platform's log for as long as it exists. It takes no input, so
/// the screen under it stays usable.
class LogWindow : public Tracked {
public:
    LogWindow(UiPackages& packages, QQuickItem& layer);
    ~LogWindow();

private:
    void refresh();

    Widget& m_view;
    std::optional<std::uint64_t> m_revision;
};

} // namespace orbicard
