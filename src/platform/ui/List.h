#pragma once

#include "platform/ui/Button.h"

#include <memory>
#include <vector>

namespace orbicard {

class ListItems;
class PullEdge;

/// A scrolling column, grid or row of buttons made from one template, which code fills.
///
/// A plain list has an item for every index, though it draws only those in view. A virtual list
/// has only those in view and renders them again as it reuses them. Either kind owns its items
/// and never destroys one, so references to them stay valid. Items may set their own heights.
class List : public Widget {
public:
    /// Fills `item` with what belongs at `index`.
    using Renderer = Callback<int, Button&>;

    enum class Scroll { AtOnce, Animated };

    List();
    ~List() override;

    void setRenderer(Renderer renderer);

    void makeVirtual();

    /// Makes it virtual and endless: the last item is followed by the first.
    void makeLooping();

    /// Until it is set, the number of texts in the package's `titles`.
    [[nodiscard]] int count() const;

    /// Renders every item that the list then has, also when the count stays the same.
    void setCount(int count);

    /// The items that exist, in the order in which they lie.
    [[nodiscard]] std::vector<Button*> items() const;

    /// Null when no item stands for `index` at present.
    [[nodiscard]] Button* itemAt(int index) const;

    /// The index that `item` stands for; -1 when it stands for none.
    [[nodiscard]] int indexOf(const Widget& item) const;

    /// The first item inside the list's padding; in a list that snaps, the one that it would come
    /// to rest on. A carousel's padding makes that its centred item. -1 when the list is empty.
    [[nodiscard]] int firstInView() const;

    /// How far it is scrolled along its direction. The items' positions are in the same space, so
    /// the middle of a row's view is at `scrollPosition() + width() / 2`.
    [[nodiscard]] double scrollPosition() const;

    /// Makes `index` the first in view, as far as the list can scroll. A looping list takes the
    /// index modulo its count. Does nothing in an empty list.
    void scrollTo(int index, Scroll how = Scroll::AtOnce);
    void scrollToTop();

    /// Raised after the item's own click.
    [[nodiscard]] Event<Button&>& onItemClick() { return m_onItemClick; }

    /// The items moved in the view, by a scroll or because the list changed size.
    [[nodiscard]] Event<>& onScroll() { return m_onScroll; }

    /// The user pulled the list beyond its top, or its end, and let go.
    [[nodiscard]] Event<>& onPulledDown() { return m_onPulledDown; }
    [[nodiscard]] Event<>& onPulledUp() { return m_onPulledUp; }

    /// What fills the gap that a pull opens; its height is the gap's. Throws `UiError` when the
    /// package names none.
    [[nodiscard]] Widget& header() const;
    [[nodiscard]] Widget& footer() const;

    /// Keeps the gap open at `height` until it is held at 0.
    void holdHeader(double height);
    void holdFooter(double height);

protected:
    void onCreated() override;

private:
    void scrolled();
    void reshaped();
    void released();
    void fitEdges();

    std::unique_ptr<ListItems> m_items;
    std::unique_ptr<PullEdge> m_header;
    std::unique_ptr<PullEdge> m_footer;
    Event<Button&> m_onItemClick;
    Event<> m_onScroll;
    Event<> m_onPulledDown;
    Event<> m_onPulledUp;
};

} // namespace orbicard
