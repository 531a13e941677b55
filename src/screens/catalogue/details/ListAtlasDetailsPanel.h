#pragma once

#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/catalogue/common/FailureHandler.h"
#include "screens/catalogue/details/AlbumActions.h"
#include "screens/catalogue/details/AlbumFill.h"
#include "screens/catalogue/details/CardOverlay.h"

namespace orbicard {

/// One album with its cards, and over it the details of one card. It lies over the screen that
/// opens it. Each opening replaces the one before: answers still on their way for that are dropped,
/// and taps are handled by the new opener's rules.
class ListAtlasDetailsPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    /// The registry's instance.
    [[nodiscard]] static ListAtlasDetailsPanel& of(const UIMananger& uiManager);

    /// Shows the screen and fills it with the album of that number.
    void openAlbum(const DetailsOpener& opener, const QString& num);

    /// Shows the screen with the overlay of a card from the scan history, where it has `index`.
    void openScanRecord(const DetailsOpener& opener, const ArCard& record, int index);

    /// Hides "ButtonVR" and forgets the card to preview, if the my page has filled the screen.
    void withdrawPreview();

    /// Empties the screen.
    void ResetData();

    void GetFail(const QString& message) { m_failures.GetFail(message); }

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void beginOpening(const DetailsOpener& opener);
    void leave();
    void closeCard();
    void toScanner();

    FailureHandler m_failures{*this, FailureHandler::details};
    UIPanelType m_openedFrom = UIPanelType::ListAtlasPanel;
    Late<CardOverlay> m_card;
    Late<AlbumFill> m_album;
    Late<AlbumActions> m_actions;
};

} // namespace orbicard
