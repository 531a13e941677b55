#pragma once

#include <QQuickItem>

namespace orbicard {

class Blocker;
class SceneSlot;

/// What a `Window` is made of on screen. It covers the root and holds, from back to front, the
/// modal veil, the body that is sized and scaled and carries the content, and a shield that is up
/// while the window leaves.
class WindowFrame : public QQuickItem {
public:
    explicit WindowFrame(QQuickItem& layer);

    [[nodiscard]] QQuickItem& body() const { return *m_body; }

    /// Null when the content has none.
    [[nodiscard]] QQuickItem* sceneSlot() const;

    /// Takes the size of `content`, which is inside the body; null for none.
    void setContent(QQuickItem* content);

    [[nodiscard]] bool isModal() const { return m_isModal; }
    void setModal(bool modal);
    void setShielded(bool shielded);

    [[nodiscard]] bool fillsRoot() const { return !m_fixedSize; }

    /// None makes the body fill the root.
    void setBodySize(std::optional<QSizeF> size);
    void keepCentred();
    void setBodyScale(double scale);

    /// Follows the root's size.
    void fit();

protected:
    /// While it is modal, keys stop here, or Tab would lead to an input beneath.
    void keyPressEvent(QKeyEvent* event) override { event->setAccepted(m_isModal); }

private:
    Blocker* m_veil;
    QQuickItem* m_body;
    Blocker* m_shield;
    QQuickItem* m_content = nullptr;
    SceneSlot* m_sceneSlot = nullptr;
    std::optional<QSizeF> m_fixedSize;
    bool m_isModal = false;
    bool m_isCentred = false;
};

} // namespace orbicard
