/*
 * Lays out a window's veil, body, shield and content against the size of the parent item. Changes
 * of size or centring are stored and then applied by fit(), which can be repeated at will. It
 * needs a parent item, so the constructor sets one first.
 */
#include "platform/ui/internal/WindowFrame.h"

#include "platform/ui/quick/Blocker.h"
#include "platform/ui/quick/SceneSlot.h"

namespace orbicard {
namespace {

constexpr QColor veilColor(14, 22, 21, 130);

} // namespace

WindowFrame::WindowFrame(QQuickItem& layer)
    : m_veil(new Blocker(this)), m_body(new QQuickItem(this)), m_shield(new Blocker(m_body))
{
    setVisible(false);
    setParentItem(&layer);
    m_veil->setColor(veilColor);
    m_veil->setVisible(false);
    // Content joins the body after the shield and would otherwise be stacked above it.
    m_shield->setZ(1);
    m_shield->setVisible(false);
    fit();
}

QQuickItem* WindowFrame::sceneSlot() const
{
    return m_sceneSlot;
}

void WindowFrame::setContent(QQuickItem* content)
{
    m_content = content;
    m_sceneSlot = content ? content->findChild<SceneSlot*>() : nullptr;
    // Content without a size of its own leaves the body to fill the root.
    const bool hasSize = content && !content->size().isEmpty();
    setBodySize(hasSize ? std::optional(content->size()) : std::nullopt);
}

void WindowFrame::setModal(bool modal)
{
    m_isModal = modal;
    m_veil->setVisible(modal);
}

void WindowFrame::setShielded(bool shielded)
{
    m_shield->setVisible(shielded);
}

void WindowFrame::setBodySize(std::optional<QSizeF> size)
{
    m_fixedSize = size;
    fit();
}

void WindowFrame::keepCentred()
{
    m_isCentred = true;
    fit();
}

void WindowFrame::setBodyScale(double scale)
{
    m_body->setScale(scale);
    // The veil fades along with the body; Qt limits opacity to 1, so a scale of 1.1 leaves it at
    // full strength.
    m_veil->setOpacity(scale);
}

void WindowFrame::fit()
{
    const QSizeF root = parentItem()->size();
    setSize(root);
    m_veil->setSize(root);

    const QSizeF body = m_fixedSize.value_or(root);
    // A centred body 400 wide in a root 540 wide gets a margin of 70 on the left.
    const QSizeF margin = m_isCentred ? (root - body) / 2 : QSizeF(0, 0);
    m_body->setPosition({margin.width(), margin.height()});
    m_body->setSize(body);
    m_shield->setSize(body);
    if (m_content)
        m_content->setSize(body);
}

} // namespace orbicard
