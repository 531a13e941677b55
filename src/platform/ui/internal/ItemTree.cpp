#include "platform/ui/internal/ItemTree.h"

#include "platform/ui/quick/PressArea.h"

#include <QVarLengthArray>

#include <ranges>

namespace orbicard {
namespace {

bool isSealed(const QQuickItem& item)
{
    return qobject_cast<const PressArea*>(&item) || item.property("sealed").toBool();
}

} // namespace

QQuickItem* findBelow(const QQuickItem& top, const std::function<bool(QQuickItem&)>& isWanted)
{
    QVarLengthArray<const QQuickItem*, 64> queue{&top};
    for (qsizetype next = 0; next < queue.size(); ++next) {
        const QQuickItem* group = queue[next];
        if (group != &top && isSealed(*group))
            continue;
        const QList<QQuickItem*> children = group->childItems();
        for (QQuickItem* child : children) {
            if (isWanted(*child))
                return child;
            queue.append(child);
        }
    }
    return nullptr;
}

// Qt tells only whether an item is visible together with its groups. To learn its own switch,
// the hidden ones among those are shown for a moment, between two frames.
bool isVisibleInItself(QQuickItem& item)
{
    std::vector<QQuickItem*> groups;
    for (QQuickItem* group = item.parentItem(); group; group = group->parentItem())
        groups.push_back(group);

    std::vector<QQuickItem*> revealed;
    for (QQuickItem* group : groups | std::views::reverse) {
        if (!group->isVisible()) {
            group->setVisible(true);
            revealed.push_back(group);
        }
    }
    const bool isVisible = item.isVisible();
    for (QQuickItem* group : revealed)
        group->setVisible(false);
    return isVisible;
}

} // namespace orbicard
