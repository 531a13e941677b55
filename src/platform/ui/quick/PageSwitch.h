#pragma once

#include <QQuickItem>
#include <QStringList>

namespace orbicard {

/// The item behind a `Controller`: a list of page names, one of which is selected.
class PageSwitch : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QStringList pages MEMBER m_pages NOTIFY changed)
    Q_PROPERTY(int index MEMBER m_index NOTIFY changed)
    Q_PROPERTY(QString page READ page NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    [[nodiscard]] QString page() const { return m_pages.value(m_index); }

Q_SIGNALS:
    void changed();

private:
    QStringList m_pages;
    int m_index = 0;
};

} // namespace orbicard
