#pragma once

#include "api/models/ArAlbum.h"
#include "platform/core/Outcome.h"
#include "screens/catalogue/details/FillRules.h"

namespace orbicard {

class Button;
class CardOverlay;
class List;

/// Fetches an album and shows it on the details screen: header, introduction and grid of cards.
class AlbumFill : public Tracked {
public:
    AlbumFill(BasePanel& details, CardOverlay& overlay);

    /// The veil ends with the grid's last cover, or at once when there will be none.
    void open(const DetailsOpener& opener, const QString& num);

    /// Empties the screen, and ignores an answer that is still on its way.
    void clear();

private:
    /// Owns the handler of the album's answer.
    struct Opening : Tracked, DetailsOpener {
        explicit Opening(const DetailsOpener& opener) : DetailsOpener(opener) {}
    };

    void finish(const Outcome<std::optional<ArAlbum>>& answer);
    void show(const ArAlbum& album, const DetailsOpener& opener);
    void RenderDetailListItem(int index, Button& item);
    void RederListItemTextDetail(int index, Button& item);
    void ClickItemLisMap(Button& item);

    BasePanel& m_details;
    CardOverlay& m_overlay;
    List& listMap;
    List& m_introList;
    std::optional<Opening> m_opening;
    std::vector<ArCard> m_cards;
};

} // namespace orbicard
