#pragma once

#include <QObject>

#include <memory>

class QQuickItem;

namespace orbicard {

class Widget;

/// Ties a widget's life to its item's, as one of the item's child objects.
class WidgetHolder : public QObject {
    Q_OBJECT

public:
    /// Null while `item` has no widget.
    [[nodiscard]] static Widget* widgetOf(const QQuickItem& item);

    static Widget& attach(std::unique_ptr<Widget> widget, QQuickItem& item);

    ~WidgetHolder() override;

private:
    WidgetHolder(std::unique_ptr<Widget> widget, QQuickItem& item);

    std::unique_ptr<Widget> m_widget;
};

} // namespace orbicard
