#pragma once

#include "frame/UIPanelType.h"
#include "platform/core/Clock.h"
#include "platform/core/Tracked.h"

#include <QString>

#include <optional>

namespace orbicard {

class BasePanel;
class Button;
class List;

/// Loads the covers of a screen's list items through the web cache, times them, and lifts the
/// loading veil with a list's last cover, whether that arrives or fails.
///
/// An item keeps its request as its `userData`, and a list its placeholder.
class CoverRenderer : public Tracked {
public:
    struct Cover {
        /// With its size suffix.
        QString url;
        /// The panel whose veil the list lies under.
        UIPanelType panel;
    };

    explicit CoverRenderer(BasePanel& screen) : m_screen(screen) {}

    /// For a list's renderer: lets go of the cover that `item` had, shows the placeholder in its
    /// child "icon" and asks for the new one. The placeholder is the icon that the package gives
    /// the list's items.
    void render(List& list, int index, Button& item, Cover cover);

    /// Says which of the screen's own lists its veil waits for. The covers of a tab that was left
    /// must not lift the veil of the next.
    void waitFor(const List& list) { m_awaited = &list; }

    /// Lifts the veil over `list`, unless it waits for another list.
    void liftVeil(const List& list, UIPanelType panel);

    /// Notes a cover's load time. At the list's last item it logs the longest and lifts the veil.
    void StopWathchTime(int index, const List& list, UIPanelType panel);

private:
    BasePanel& m_screen;
    const List* m_awaited = nullptr;
    /// The stopwatch runs from a render to the next cover, and is never reset: its latest reading
    /// is also its longest.
    std::optional<Seconds> m_runningSince;
    Seconds m_elapsed{};
};

} // namespace orbicard
