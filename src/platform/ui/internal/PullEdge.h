#pragma once

#include <QString>

class QQuickItem;

namespace orbicard {

class Widget;

/// The header or footer of a list: a component that fills the gap which a pull opens.
class PullEdge {
public:
    PullEdge(const QString& url, QQuickItem& content);

    [[nodiscard]] Widget& widget() const { return m_widget; }

    /// Makes it the gap that starts at `top` in the list's content.
    void fill(double top, double width, double gap);

private:
    Widget& m_widget;
};

} // namespace orbicard
