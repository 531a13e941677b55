#pragma once

#include <QQuickItem>

namespace orbicard {

/// Marks the depth within a screen at which the root's foreground is drawn.
class SceneSlot : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;
};

} // namespace orbicard
