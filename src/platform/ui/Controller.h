#pragma once

#include "platform/ui/Widget.h"

namespace orbicard {

/// A switch between the named pages of a component, to which its items bind their looks.
/// Selecting a page that it does not have throws `UiError`.
class Controller : public Widget {
public:
    [[nodiscard]] QString page() const;
    void setPage(const QString& page);

    [[nodiscard]] int index() const;
    void setIndex(int index);
};

} // namespace orbicard
