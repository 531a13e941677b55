#pragma once

#include "platform/core/Event.h"

#include <QQuickWindow>

#include <memory>

namespace orbicard {

/// The system window and its layers: the backdrop, the scaled UI, the foreground, and an overlay
/// scaled like the UI. It tells the scene of its size and of every input event.
class Stage : public QQuickWindow {
public:
    /// A stage; the first of the process also decides which thread draws.
    [[nodiscard]] static std::unique_ptr<Stage> open();

    Stage();

    [[nodiscard]] QQuickItem& backdrop() const { return *m_backdrop; }
    [[nodiscard]] QQuickItem& windowLayer() const { return *m_windowLayer; }
    [[nodiscard]] QQuickItem& foreground() const { return *m_foreground; }
    [[nodiscard]] QQuickItem& overlay() const { return *m_overlay; }

    /// Draws the foreground at the depth of `slot`, an item of the UI; null for over the UI.
    void placeForeground(QQuickItem* slot);

    Event<> onResized;
    Event<> onClosed;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QQuickItem* m_backdrop;
    QQuickItem* m_windowLayer;
    QQuickItem* m_foreground;
    QQuickItem* m_overlay;
};

} // namespace orbicard
