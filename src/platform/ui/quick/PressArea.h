#pragma once

#include <QQuickItem>

namespace orbicard {

/// The item under every button: turns a pointer's press, moves and release into a tap or a drag.
class PressArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    /// A tap flips `selected`.
    Q_PROPERTY(bool selectable MEMBER m_isSelectable)
    Q_PROPERTY(bool selected MEMBER m_isSelected NOTIFY selectedChanged)
    /// A tap plays no click.
    Q_PROPERTY(bool silent MEMBER m_isSilent)

public:
    explicit PressArea(QQuickItem* parent = nullptr);

    [[nodiscard]] bool isPressed() const { return m_isPressed; }

    /// The farthest that the pointer has been from where it went down, in the parent's units.
    [[nodiscard]] double stray() const { return m_stray; }

    [[nodiscard]] bool isDraggable() const { return m_isDraggable; }
    void setDraggable(bool draggable) { m_isDraggable = draggable; }

    /// Acts as though it had been tapped; for assistive technology too.
    Q_INVOKABLE void tap();

Q_SIGNALS:
    void pressedChanged();
    void selectedChanged();
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { setPressed(false); }

private:
    void setPressed(bool pressed);
    [[nodiscard]] QPointF inParent(const QMouseEvent& event) const;

    QPointF m_downAt;
    QPointF m_lastAt;
    double m_stray = 0;
    bool m_isPressed = false;
    bool m_isSelectable = false;
    bool m_isSelected = false;
    bool m_isSilent = false;
    bool m_isDraggable = false;
    bool m_wasDragged = false;
};

} // namespace orbicard
