#pragma once

#include <QString>

class QQuickItem;

namespace orbicard {

class Widget;

/// The header or footer of a list: a component that fills the gap which a pull opens. Most lists
/// are never pulled, so it is made when it is first asked for or when a gap first opens.
class PullEdge {
public:
    PullEdge(QString url, QQuickItem& content);

    /// Throws `UiError` if the component cannot be made.
    [[nodiscard]] Widget& widget() const;

    /// Makes it the gap that starts at `top` in the list's content.
    void fill(double top, double width, double gap);

private:
    void place() const;

    QString m_url;
    QQuickItem& m_content;
    mutable Widget* m_widget = nullptr;
    double m_top = 0;
    double m_width = 0;
    double m_gap = 0;
};

} // namespace orbicard
