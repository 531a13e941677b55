/*
 * Keeps a list's items in step with its scroll position. `ListView` tells what stretch shows,
 * `ListLayout` turns that into slots, and `place` fills the slots that come into view and parks
 * the items that leave it. A plain list renders all its items at once and keeps each in its slot,
 * while the other modes reuse items through `m_spare`. `m_isBusy` marks an operation under way,
 * during which scrolls and length changes that it causes itself are ignored.
 */
#include "platform/ui/internal/ListItems.h"

#include "platform/ui/UiError.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/quick/PressArea.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QScopedValueRollback>

namespace orbicard {

ListItems::ListItems(List& list) : m_list(list), m_view(list), m_parking(new QQuickItem)
{
    m_parking->setParent(&list.item());
}

int ListItems::slotOf(const Widget& item) const
{
    const auto found = m_slots.find(&item);
    return found == m_slots.end() ? -1 : found->second;
}

int ListItems::firstSlotInView() const
{
    // Leaves before `slotAt`, which would give 0 for an empty list.
    if (m_layout.slotCount() == 0)
        return -1;
    constexpr double rounding = 0.5;
    // A snapping list takes the nearest slot: with a pitch of 100, position 160 becomes 210 and
    // gives slot 2. Otherwise an item of which just the gap behind it, or half a unit, still shows
    // is passed over.
    return m_layout.slotAt(m_view.position() +
                           (m_view.snaps() ? m_layout.pitch() / 2 : m_view.spacing() + rounding));
}

void ListItems::setMode(Mode mode)
{
    if (std::exchange(m_mode, mode) == mode)
        return;
    if (!m_sample) {
        const QScopedValueRollback busy(m_isBusy, true);
        m_sample = &make();
    }
    // The same count again, to release the items and lay them out under the new mode.
    setCount(m_layout.shape().count);
}

void ListItems::setCount(int count)
{
    const QScopedValueRollback busy(m_isBusy, true);
    const ListLayout::Shape before = m_layout.shape();
    // Read while the layout still has its old shape. An empty list has no index to take, as
    // `indexOf` divides by the count.
    const int firstIndex = before.count > 0 ? m_layout.indexOf(firstSlotInView()) : 0;

    // From the back, so that each index gets the item that it had.
    while (!m_bySlot.empty())
        release(m_bySlot.rbegin()->first);
    m_shown = {};
    applyShape(count);

    if (m_mode == Mode::Plain) {
        for (int slot = 0; slot < m_layout.slotCount(); ++slot)
            fill(slot);
    } else if (m_mode == Mode::Looping && count > 0 && (count != before.count || !before.loops)) {
        m_view.setContent(m_layout.totalLength(), m_layout.pitch());
        m_view.jumpTo(m_layout.startOf(m_layout.homeSlot(firstIndex)));
    }
    place();
    m_restingSlot = firstSlotInView();
}

void ListItems::reshape()
{
    const QScopedValueRollback busy(m_isBusy, true);
    m_view.refresh();
    if (m_sample)
        m_view.fitAcross(m_sample->item());
    // The old lengths belong to the old breadth. Items in use are measured again below, and the
    // rest fall back to the usual length.
    m_layout.forgetLengths();
    applyShape(m_layout.shape().count);
    for (const auto& [slot, item] : m_bySlot) {
        m_view.fitAcross(item->item());
        m_layout.setLength(slot, m_view.lengthOf(item->item()));
    }
    // New lengths move the start of each slot, so a snapping list has to be put back on the one
    // where it rested.
    if (m_view.snaps() && m_restingSlot >= 0 && m_restingSlot < m_layout.slotCount()) {
        m_view.setContent(m_layout.totalLength(), m_layout.pitch());
        m_view.jumpTo(m_layout.startOf(m_restingSlot));
    }
    place();
}

bool ListItems::follow()
{
    if (m_isBusy)
        return false;
    const QScopedValueRollback busy(m_isBusy, true);
    place();
    return true;
}

void ListItems::recentre()
{
    m_restingSlot = firstSlotInView();
    constexpr double outerPart = 0.2;
    const double along = double(m_restingSlot) / std::max(m_layout.slotCount(), 1);
    // Stays put in the middle three fifths. With 5 items there are 415 slots: slot 400 lies at
    // 0.96 and goes to slot 205, which has the same index. The jump keeps the offset within the
    // slot, so the same items show in the same places.
    if (m_mode != Mode::Looping || m_restingSlot < 0 || std::abs(along - 0.5) < 0.5 - outerPart)
        return;
    const int from = std::exchange(m_restingSlot, m_layout.homeSlot(m_restingSlot));
    m_view.jumpTo(m_view.position() + m_layout.startOf(m_restingSlot) - m_layout.startOf(from));
}

Button& ListItems::make()
{
    auto* component = m_list.field("delegate").value<QQmlComponent*>();
    QObject* made = component ? component->beginCreate(component->creationContext()) : nullptr;
    auto* item = qobject_cast<PressArea*>(made);
    if (item) {
        // Before its bindings first run, so that its texts are laid out only once.
        item->setParentItem(m_parking);
        m_view.fitAcross(*item);
    }
    if (made) {
        // Parented even when it is of the wrong kind, so that it is freed with the parking item
        // after the throw below.
        made->setParent(m_parking);
        component->completeCreate();
    }
    if (!item)
        throw UiError(
            QString(R"(The list "%1" needs a Button as its delegate)").arg(m_list.name()));

    auto& button = static_cast<Button&>(UiRoot::current().packages().widgetOf(*item));
    button.m_list = &m_list;
    // Connected after creation, so that the sizes set while the item was being built are not
    // reported.
    QObject::connect(item,
                     m_view.isHorizontal() ? &QQuickItem::widthChanged : &QQuickItem::heightChanged,
                     &m_list.item(), [this, &button] { lengthChanged(button); });
    return button;
}

void ListItems::fill(int slot)
{
    if (m_spare.empty())
        m_spare.push_back(&make());
    Button& item = *m_spare.back();
    m_spare.pop_back();
    // Entered before the renderer runs, so that it can already look up the item's slot.
    m_bySlot[slot] = &item;
    m_slots[&item] = slot;

    m_view.fitAcross(item.item());
    // A plain list leaves this to `place`. Asking for a start after each new length would add up
    // all the rows again for each item.
    if (m_mode != Mode::Plain)
        item.setPosition(m_view.placeOf(slot, m_layout.startOf(slot)));
    m_renderer(m_layout.indexOf(slot), item);
    // The renderer may have changed the count, and the slot may be gone.
    if (slot < m_layout.slotCount())
        m_layout.setLength(slot, m_view.lengthOf(item.item()));
}

void ListItems::release(int slot)
{
    // The slot must be in use, as an empty node has nothing to map to.
    Button* item = m_bySlot.extract(slot).mapped();
    m_slots.erase(item);
    item->item().setParentItem(m_parking);
    m_spare.push_back(item);
}

void ListItems::applyShape(int count)
{
    m_layout.setShape({.count = count,
                       .lanes = m_view.lanes(),
                       .spacing = m_view.spacing(),
                       .usualLength = m_sample ? m_view.lengthOf(m_sample->item()) : 0,
                       .loops = m_mode == Mode::Looping});
}

void ListItems::place()
{
    // Rendering may change an item's length, and with it what is in view.
    for (bool hasRendered = true; std::exchange(hasRendered, false);) {
        m_view.setContent(m_layout.totalLength(), m_layout.pitch());
        const ListLayout::Range before =
            std::exchange(m_shown, m_layout.slotsBetween(m_view.firstShown(), m_view.lastShown()));

        // Done before the filling, so that items which leave can be used again in the same pass.
        for (int slot = before.first; slot < before.end; ++slot) {
            if (m_shown.contains(slot) || !m_bySlot.contains(slot))
                continue;
            // A plain item keeps its slot and what was rendered into it, and is merely out of
            // sight.
            if (m_mode == Mode::Plain)
                m_bySlot[slot]->item().setParentItem(m_parking);
            else
                release(slot);
        }
        for (int slot = m_shown.first; slot < m_shown.end; ++slot) {
            if (!m_bySlot.contains(slot)) {
                fill(slot);
                hasRendered = true;
            }
        }
    }
    for (int slot = m_shown.first; slot < m_shown.end; ++slot) {
        QQuickItem& item = m_bySlot[slot]->item();
        // Starts are final once the loop has ended. The position comes before the parent, so that
        // the item does not enter the view at an old place.
        item.setPosition(m_view.placeOf(slot, m_layout.startOf(slot)));
        item.setParentItem(&m_view.content());
    }
}

void ListItems::lengthChanged(const Button& item)
{
    // Whoever set the flag measures the items itself, and a nested `place` would change the maps
    // that it is working on.
    if (m_isBusy)
        return;
    const int slot = slotOf(item);
    // The sample stands for all unmeasured items, so its length changes the whole layout. Spare
    // items have slot -1 and are ignored.
    if (&item == m_sample) {
        reshape();
        m_list.onScroll().raise();
    } else if (slot >= 0 && m_layout.setLength(slot, m_view.lengthOf(item.item()))) {
        follow();
    }
}

} // namespace orbicard
