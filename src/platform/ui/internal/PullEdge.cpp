#include "platform/ui/internal/PullEdge.h"

#include "platform/ui/UiError.h"
#include "platform/ui/UiRoot.h"

#include <QQuickItem>

namespace orbicard {

PullEdge::PullEdge(QString url, QQuickItem& content) : m_url(std::move(url)), m_content(content)
{
    // A missing file still fails as the list is made, and not at its first pull.
    if (UiRoot::current().packages().fileOf(m_url, UiPackages::Kind::Component).isEmpty())
        throw UiError("No loaded package has the component " + m_url);
}

Widget& PullEdge::widget() const
{
    if (!m_widget) {
        const QList<QQuickItem*> before = m_content.childItems();
        m_widget = &UiRoot::current().packages().create(m_url, m_content);
        // Beneath the items, as if it had been there from the start.
        if (!before.isEmpty())
            m_widget->item().stackBefore(before.front());
        place();
    }
    return *m_widget;
}

void PullEdge::fill(double top, double width, double gap)
{
    m_top = top;
    m_width = width;
    m_gap = gap;
    if (m_widget)
        place();
    else if (gap > 0)
        (void)widget();
}

void PullEdge::place() const
{
    m_widget->setVisible(m_gap > 0);
    m_widget->setPosition({0, m_top});
    m_widget->setSize({m_width, m_gap});
}

} // namespace orbicard
