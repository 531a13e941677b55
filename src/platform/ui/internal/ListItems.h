#pragma once

#include "platform/ui/List.h"
#include "platform/ui/internal/ListLayout.h"
#include "platform/ui/internal/ListView.h"

#include <map>
#include <unordered_map>

namespace orbicard {

/// Makes, renders, places and reuses the items of a list.
///
/// Items out of view are parked outside the window, where they cost nothing to draw or hit-test.
class ListItems {
public:
    enum class Mode { Plain, Virtual, Looping };

    explicit ListItems(List& list);

    [[nodiscard]] const ListLayout& layout() const { return m_layout; }
    [[nodiscard]] ListView& view() { return m_view; }
    [[nodiscard]] const std::map<int, Button*>& bySlot() const { return m_bySlot; }

    /// -1 for an item that is not in use.
    [[nodiscard]] int slotOf(const Widget& item) const;

    /// -1 when the list is empty.
    [[nodiscard]] int firstSlotInView() const;

    void setRenderer(List::Renderer renderer) { m_renderer = std::move(renderer); }
    void setMode(Mode mode);
    void setCount(int count);

    /// Follows a change of the list's size or settings.
    void reshape();

    /// Follows a scroll. Returns false when that is left to an operation under way.
    bool follow();

    /// Moves a loop that has come near one of its far ends back to its middle.
    void recentre();

private:
    [[nodiscard]] Button& make();
    void fill(int slot);
    void release(int slot);
    void applyShape(int count);
    void place();
    void lengthChanged(const Button& item);

    List& m_list;
    ListView m_view;
    ListLayout m_layout;
    List::Renderer m_renderer;
    Mode m_mode = Mode::Plain;
    QQuickItem* m_parking;
    /// Never rendered: gives the length of the items that a virtual list has not made yet.
    Button* m_sample = nullptr;
    std::map<int, Button*> m_bySlot;
    std::unordered_map<const Widget*, int> m_slots;
    /// The last one is used next.
    std::vector<Button*> m_spare;
    ListLayout::Range m_shown;
    /// Where a snapping list rests, and goes back to when its shape changes.
    int m_restingSlot = 0;
    bool m_isBusy = false;
};

} // namespace orbicard
