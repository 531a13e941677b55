#include "platform/ui/internal/Stage.h"

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"

#include <QQuickItem>
#include <QScreen>

namespace orbicard {
namespace {

constexpr QSize usualSize(540, 960);
constexpr QSize smallestSize(240, 320);

/// Leaves room for the title bar.
constexpr double largestShareOfScreen = 0.92;

void redrawAll(QQuickItem& item)
{
    if (item.flags() & QQuickItem::ItemHasContents)
        item.update();
    for (QQuickItem* child : item.childItems())
        redrawAll(*child);
}

} // namespace

Stage::Stage()
    : m_backdrop(new QQuickItem(contentItem())),
      m_windowLayer(new QQuickItem(contentItem())),
      m_foreground(new QQuickItem(contentItem())),
      m_overlay(new QQuickItem(contentItem()))
{
    setTitle("数字青岚");
    setColor(Qt::black);
    for (QQuickItem* scaled : {m_windowLayer, m_foreground, m_overlay})
        scaled->setTransformOrigin(QQuickItem::TopLeft);
    m_foreground->setEnabled(false);
    m_overlay->setEnabled(false);
    m_overlay->setZ(1);

    setMinimumSize(smallestSize);
    const QSize room = screen()->availableSize() * largestShareOfScreen;
    resize(usualSize.scaled(usualSize.boundedTo(room), Qt::KeepAspectRatio));
    fit();
    connect(this, &QWindow::screenChanged, this, &Stage::fit);
}

void Stage::placeForeground(QQuickItem* slot)
{
    // Summed by hand, as mapping would take in the scale of a window that is still popping up.
    QPointF offset;
    for (const QQuickItem* item = slot; item && item != m_windowLayer; item = item->parentItem())
        offset += item->position();
    m_foreground->setParentItem(slot ? slot : contentItem());
    m_foreground->setPosition(-offset);
    m_foreground->setScale(slot ? 1 / m_windowLayer->scale() : 1);
}

bool Stage::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        onClosed.raise();
    Input::current().handleEvent(*event);
    return QQuickWindow::event(event);
}

void Stage::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    fit();
}

void Stage::fit()
{
    const QSizeF window = size().expandedTo({1, 1});
    const double scale = std::min(window.width() / UiRoot::designSize.width(),
                                  window.height() / UiRoot::designSize.height());
    m_backdrop->setSize(window);
    m_foreground->setSize(window);
    for (QQuickItem* layer : {m_windowLayer, m_overlay}) {
        layer->setScale(scale);
        layer->setSize(window / scale);
    }
    // Pictures are made at the resolution at which they show.
    redrawAll(*m_windowLayer);
    Scene::current().setScreenSize(window.toSize());
    onResized.raise();
}

} // namespace orbicard
