#pragma once

#include "platform/core/Event.h"

#include <QString>

#include <vector>

namespace orbicard {

class Button;
class CoverRenderer;
class List;

/// One of the my page's looping rows of covers, with the records that it shows.
class CoverCarousel : public Tracked {
public:
    struct Entry {
        QString num;
        QString name;
        QString intro;
        QString cover;
    };

    CoverCarousel(List& list, CoverRenderer& covers);

    /// Shows `entries` with the first in the middle.
    void fill(std::vector<Entry> entries);

    /// Scales the items to where they are now, and tells which is in the middle.
    void zoom();

    [[nodiscard]] const List& view() const { return m_list; }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }

    /// The row has moved: the entry near its middle, and the index on which it would come to rest.
    Event<const Entry&, int> onCentred;
    /// An entry was tapped, with its index.
    Event<const Entry&, int> onTapped;

private:
    void render(int index, Button& item);
    void tap(Button& item);

    List& m_list;
    CoverRenderer& m_covers;
    std::vector<Entry> m_entries;
};

} // namespace orbicard
