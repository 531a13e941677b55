#include "platform/ui/internal/Stage.h"

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>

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

/// Whether OpenGL is drawn by the processor, as on a machine without a graphics card.
bool drawsOpenGlInSoftware()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QByteArrayView renderer(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](const char* name) { return renderer.contains(name); });
}

constexpr auto renderLoopVariable = "QSG_RENDER_LOOP";

/// Qt Quick draws on a thread of its own, so that the main thread runs on while a graphics card
/// draws. A software rasteriser has threads of its own, and with it a drawing thread only costs:
/// that thread opens every typeface again and keeps its own glyphs, some 20 MB with the CJK faces,
/// while lists scroll and camera pictures arrive as fast with drawing on the main thread.
bool drawOnMainThread()
{
    return !qEnvironmentVariableIsSet(renderLoopVariable) &&
           QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL && drawsOpenGlInSoftware();
}

} // namespace

std::unique_ptr<Stage> Stage::open()
{
    // Qt reads the choice once, when the first window is made, and offers no call for it.
    static bool isChosen = false;
    if (std::exchange(isChosen, true) || !drawOnMainThread())
        return std::make_unique<Stage>();
    qputenv(renderLoopVariable, "basic");
    auto stage = std::make_unique<Stage>();
    // Programs that the app starts make their own choice.
    qunsetenv(renderLoopVariable);
    return stage;
}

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
