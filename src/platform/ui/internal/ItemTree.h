#pragma once

#include <functional>

class QQuickItem;

namespace orbicard {

/// The nearest item below `top` that is wanted, without looking inside buttons and sealed items.
[[nodiscard]] QQuickItem* findBelow(const QQuickItem& top,
                                    const std::function<bool(QQuickItem&)>& isWanted);

/// Whether `item` would be visible if all its groups were.
[[nodiscard]] bool isVisibleInItself(QQuickItem& item);

} // namespace orbicard
