#pragma once

#include "api/models/ArAlbum.h"
#include "platform/core/Late.h"
#include "platform/core/Outcome.h"
#include "screens/catalogue/details/FillRules.h"
#include "screens/catalogue/mypage/CoverCarousel.h"

#include <array>

namespace orbicard {

/// The body of the my page: three tabs, each with a carousel that the backend fills, and the name
/// and introduction of whatever is in the middle.
class MemberTabs : public Tracked {
public:
    enum class Tab { ScanRecords, Favourites, Albums };

    /// The opener's screen is the my page, with its content built.
    explicit MemberTabs(const DetailsOpener& opener);

    /// Switches to `tab` and loads it under the veil.
    void open(Tab tab);

    /// Switches to the scan history and loads it in place.
    void reloadScanRecords();

    void clearScanRecords();

    /// Forgets all three lists, and shows the empty view.
    void clear();

private:
    using Albums = Outcome<std::optional<std::vector<ArAlbum>>>;
    using Cards = Outcome<std::optional<std::vector<ArCard>>>;

    void select(Tab tab);
    void startVeil();
    void load();
    void fillScanRecords(const Cards& answer);
    void fillAlbums(const Albums& answer);
    void fail(const QString& message);
    void showEmptyView(bool empty);
    void describe(const CoverCarousel::Entry& entry, int index);
    void clearDescription();
    void openDetails(const CoverCarousel::Entry& entry, int index);
    [[nodiscard]] CoverCarousel& carousel(Tab tab);

    DetailsOpener m_opener;
    BasePanel& m_page;
    std::array<Late<CoverCarousel>, 3> m_carousels;
    std::vector<ArCard> m_scanRecords;
    Tab m_tab = Tab::ScanRecords;
    /// Owns the handler of the awaited answer, so that of a tab that was left is dropped.
    std::optional<Tracked> m_load;
};

} // namespace orbicard
