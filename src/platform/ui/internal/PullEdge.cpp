#include "platform/ui/internal/PullEdge.h"

#include "platform/ui/UiRoot.h"

namespace orbicard {

PullEdge::PullEdge(const QString& url, QQuickItem& content)
    : m_widget(UiRoot::current().packages().create(url, content))
{
}

void PullEdge::fill(double top, double width, double gap)
{
    m_widget.setVisible(gap > 0);
    m_widget.setPosition({0, top});
    m_widget.setSize({width, gap});
}

} // namespace orbicard
