/*
 * Lets the item own the widget: the holder is a child object of the item, so deleting the item
 * deletes the holder and with it the widget. The constructor sets the widget's item and design
 * size before attach() calls onCreated(), which may therefore use both.
 */
#include "platform/ui/internal/WidgetHolder.h"

#include "platform/ui/Widget.h"

#include <QQuickItem>

namespace orbicard {

WidgetHolder::WidgetHolder(std::unique_ptr<Widget> widget, QQuickItem& item)
    : QObject(&item), m_widget(std::move(widget))
{
    m_widget->m_item = &item;
    m_widget->m_designSize = item.size();
}

WidgetHolder::~WidgetHolder()
{
    // The member is destroyed after this body, so the widget is still whole here.
    m_widget->onDestroyed();
}

Widget* WidgetHolder::widgetOf(const QQuickItem& item)
{
    for (QObject* child : item.children()) {
        if (child->metaObject() == &staticMetaObject)
            return static_cast<WidgetHolder*>(child)->m_widget.get();
    }
    return nullptr;
}

Widget& WidgetHolder::attach(std::unique_ptr<Widget> widget, QQuickItem& item)
{
    Widget& attached = *(new WidgetHolder(std::move(widget), item))->m_widget;
    attached.onCreated();
    return attached;
}

} // namespace orbicard
