#pragma once

#include "platform/core/Clock.h"
#include "platform/ui/Widget.h"

namespace orbicard {

class Button;
class List;

/// What a click listener is told.
struct Click {
    Button& button;
    /// The second of two clicks in quick succession.
    bool isDouble = false;
};

/// When holding a button counts as a long press.
struct LongPress {
    Seconds trigger = 1.5s;
    /// While the finger stays down, it fires again this often.
    Seconds repeat = 1s;
    /// How far the finger may stray, in UI units.
    double radius = 50;
};

/// Anything that can be tapped, list items included. Its text is its child "title" and its icon
/// its child "icon".
class Button : public Widget {
public:
    /// Listeners may take a `const Click&` or nothing.
    [[nodiscard]] Event<const Click&>& onClick() { return m_onClick; }

    /// Raises the click as a user's tap would, for an item's list too, but without the sound.
    void click(bool isDouble = false);

    /// The state of a check box, which a tap flips before the click is raised.
    [[nodiscard]] bool isSelected() const;
    void setSelected(bool selected);

    /// A press that fired this is not a click as well.
    [[nodiscard]] Event<>& onLongPress() { return m_onLongPress; }
    void setLongPress(const LongPress& rule) { m_longPress = rule; }

    /// A draggable button follows the finger; switching it off ends a drag under way.
    [[nodiscard]] bool isDraggable() const;
    void setDraggable(bool draggable);

protected:
    void onCreated() override;

private:
    friend class ListItems;

    void tapped();
    void pressChanged();
    void held();

    Event<const Click&> m_onClick;
    Event<> m_onLongPress;
    LongPress m_longPress;
    List* m_list = nullptr;
    std::optional<Seconds> m_lastTap;
    bool m_wasHeld = false;
};

} // namespace orbicard
