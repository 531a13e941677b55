/*
 * Joins a scrolling view, the items that `ListItems` manages and the edges that a pull uncovers.
 * Items are tracked by slot, and the layout turns a slot into an index, as in a loop several slots
 * can stand for one index. Signals from the view drive the rest: movement refits the edges and
 * lets the items follow, a change of shape lays them out again, and the end of a drag decides
 * whether it was a pull. `onCreated` must run before the other methods, which use `m_items`
 * unchecked.
 */
#include "platform/ui/List.h"

#include "platform/ui/UiError.h"
#include "platform/ui/internal/ListItems.h"
#include "platform/ui/internal/PullEdge.h"

#include <QStringList>
#include <QVariant>

namespace orbicard {
namespace {

/// A smaller gap, in UI units, is a slip of the finger.
constexpr double leastPull = 24;

Widget& widgetOf(const PullEdge* edge, const List& list, const char* kind)
{
    if (!edge)
        throw UiError(QString(R"(The list "%1" has no %2)").arg(list.name(), kind));
    return edge->widget();
}

double gapAbove(const List& list)
{
    // A position below 0 lies beyond the top: -30 is a gap of 30, while 100 gives 0.
    return std::max(-list.scrollPosition(), 0.0);
}

double gapBelow(const List& list)
{
    return std::max(list.scrollPosition() - list.field("lastPosition").toDouble(), 0.0);
}

} // namespace

// Defined here, where `ListItems` and `PullEdge` are complete types, as the `unique_ptr` members
// need to destroy them.
List::List() = default;
List::~List() = default;

void List::onCreated()
{
    // Comes first, because the edges are placed in the content of its view.
    m_items = std::make_unique<ListItems>(*this);
    const auto edgeAt = [this](const char* property) {
        const QString url = field(property).toString();
        return url.isEmpty() ? nullptr : std::make_unique<PullEdge>(url, m_items->view().content());
    };
    m_header = edgeAt("header");
    m_footer = edgeAt("footer");
    fitEdges();

    listen(m_items->view().isHorizontal() ? "contentXChanged()" : "contentYChanged()",
           [this] { scrolled(); });
    listen("shapeChanged()", [this] { reshaped(); });
    listen("dragEnded()", [this] { released(); });
    listen("cameToRest()", [this] { m_items->recentre(); });

    if (const QStringList titles = field("titles").toStringList(); !titles.isEmpty()) {
        // The lambda keeps its own copy of the titles, and `value` gives an empty text for an
        // index beyond them. The renderer is set before the count, so it is there when the items
        // are rendered.
        setRenderer([titles](int index, Button& item) { item.setText(titles.value(index)); });
        setCount(int(titles.size()));
    }
}

void List::setRenderer(Renderer renderer)
{
    m_items->setRenderer(std::move(renderer));
}

void List::makeVirtual()
{
    m_items->setMode(ListItems::Mode::Virtual);
}

void List::makeLooping()
{
    m_items->setMode(ListItems::Mode::Looping);
}

int List::count() const
{
    return m_items->layout().shape().count;
}

void List::setCount(int count)
{
    // A negative count is taken as 0. The field then gets the count that the layout reports.
    m_items->setCount(std::max(count, 0));
    setField("count", this->count());
    fitEdges();
}

std::vector<Button*> List::items() const
{
    std::vector<Button*> items;
    for (const auto& [slot, item] : m_items->bySlot())
        items.push_back(item);
    return items;
}

Button* List::itemAt(int index) const
{
    // A short loop shows one index several times; the one at the resting place counts.
    const int first = m_items->firstSlotInView();
    Button* found = nullptr;
    for (const auto& [slot, item] : m_items->bySlot()) {
        // The first match is kept unless a later one lies in the first slot in view, which then
        // replaces it.
        if (m_items->layout().indexOf(slot) == index && (!found || slot == first))
            found = item;
    }
    return found;
}

int List::indexOf(const Widget& item) const
{
    const int slot = m_items->slotOf(item);
    return slot < 0 ? -1 : m_items->layout().indexOf(slot);
}

int List::firstInView() const
{
    const int slot = m_items->firstSlotInView();
    return slot < 0 ? -1 : m_items->layout().indexOf(slot);
}

double List::scrollPosition() const
{
    return m_items->view().position();
}

void List::scrollTo(int index, Scroll how)
{
    if (count() == 0)
        return;
    const ListLayout& layout = m_items->layout();
    int slot = layout.homeSlot(index);
    if (layout.shape().loops && how == Scroll::Animated) {
        // Picks the copy of the index nearest to the view, so the glide is short. With 5 items, a
        // home slot of 11 and slot 22 first in view, 2.2 cycles round to 2 and the target is slot
        // 21.
        const double cyclesAway = double(m_items->firstSlotInView() - slot) / count();
        slot += int(std::round(cyclesAway)) * count();
    }

    // Slot 0 stops short by the held height, so that scrolling to the top keeps a held header in
    // view.
    const double target = slot == 0 ? -field("headerHold").toDouble() : layout.startOf(slot);
    if (how == Scroll::Animated) {
        m_items->view().glideTo(target);
    } else {
        m_items->view().jumpTo(target);
        m_items->recentre();
    }
}

void List::scrollToTop()
{
    scrollTo(0);
}

Widget& List::header() const
{
    return widgetOf(m_header.get(), *this, "header");
}

Widget& List::footer() const
{
    return widgetOf(m_footer.get(), *this, "footer");
}

void List::holdHeader(double height)
{
    setField("headerHold", height);
}

void List::holdFooter(double height)
{
    setField("footerHold", height);
}

void List::scrolled()
{
    fitEdges();
    // `onScroll` is raised only when `follow` returns true, though the edges are refitted on every
    // movement.
    if (m_items->follow())
        m_onScroll.raise();
}

void List::reshaped()
{
    m_items->reshape();
    fitEdges();
    m_onScroll.raise();
}

void List::released()
{
    // Without a header or footer, a pull at that end raises nothing. The gap must be more than
    // `leastPull`: 24 is too little, 25 is enough.
    if (m_header && gapAbove(*this) > leastPull)
        m_onPulledDown.raise();
    else if (m_footer && gapBelow(*this) > leastPull)
        m_onPulledUp.raise();
}

void List::fitEdges()
{
    // The header ends where the content begins: a gap of 30 puts it at -30 with a height of 30.
    // The footer starts at the content's end, and with no gap either has a height of 0.
    if (m_header)
        m_header->fill(-gapAbove(*this), width(), gapAbove(*this));
    if (m_footer)
        m_footer->fill(field("contentHeight").toDouble(), width(), gapBelow(*this));
}

} // namespace orbicard
