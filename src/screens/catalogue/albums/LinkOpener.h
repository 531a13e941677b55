#pragma once

#include "platform/core/Tracked.h"

namespace orbicard {

class BasePanel;

/// Opens the album and card of a deep link by tapping their items for the user, once they have had
/// time to load. Each link is opened once, and only while the catalogue is shown.
class LinkOpener : public Tracked {
public:
    explicit LinkOpener(BasePanel& catalogue);

    /// Looks for a link that is still to be opened, shortly from now.
    void arm();

private:
    void openAlbum();
    void openCard();
    [[nodiscard]] const BasePanel& details() const;

    BasePanel& m_catalogue;
};

} // namespace orbicard
