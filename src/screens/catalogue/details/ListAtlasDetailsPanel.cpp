/*
 * Joins the album's fill, its buttons and the card overlay into one screen, and moves between it,
 * its opener, the scanner and the 3D preview. Both ways in go through beginOpening(), which
 * remembers the opener and clears what the last one left. Leaving for the opener or the scanner
 * clears again, while the way to the preview keeps the contents. The three parts are built in
 * OnInitPanel(), so the other methods need that to have run.
 */
#include "screens/catalogue/details/ListAtlasDetailsPanel.h"

#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"

namespace orbicard {

constexpr auto pageName = "图录详情";

ListAtlasDetailsPanel& ListAtlasDetailsPanel::of(const UIMananger& uiManager)
{
    return uiManager.panel<ListAtlasDetailsPanel>(UIPanelType::ListAtlasDetailsPanel);
}

void ListAtlasDetailsPanel::OnInitPanel()
{
    // The overlay comes first because AlbumFill takes a reference to it.
    m_card.emplace(*this);
    m_album.emplace(*this, *m_card);
    m_actions.emplace(*this, m_failures);

    child<Button>("ButtonBack").onClick().add({this, &ListAtlasDetailsPanel::leave});
    child<Button>("ButtonHideARCadeDetail")
        .onClick()
        .add({this, &ListAtlasDetailsPanel::closeCard});
    child<Button>("ButtonScanit").onClick().add({this, &ListAtlasDetailsPanel::toScanner});
    child<Button>("ButtonScanitARCade").onClick().add([this] {
        PlatformUtils::TDAA_CUSTOM("图详_扫描", "扫描（图录）");
        toScanner();
    });
    child<Button>("ButtonVR").onClick().add([this] {
        PlatformUtils::TDAA_CUSTOM("图详_VR", "预览按钮）");
        // Nothing is closed or reset here, so the card is still open on the way back from the
        // preview.
        ToOtherPanel(UIPanelType::ShowModelPanel);
    });
}

void ListAtlasDetailsPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);
}

void ListAtlasDetailsPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
}

void ListAtlasDetailsPanel::openAlbum(const DetailsOpener& opener, const QString& num)
{
    beginOpening(opener);
    // Here and not at every show: after the 3D preview no cover is coming to lift the veil.
    child("AnimationBg").setVisible(true);
    child("MainGroup").setVisible(false);
    // Both requests go out together, and their answers may come in either order.
    m_actions->open(opener, num);
    m_album->open(opener, num);
}

void ListAtlasDetailsPanel::openScanRecord(const DetailsOpener& opener, const ArCard& record,
                                           int index)
{
    beginOpening(opener);
    // No album is fetched on this path, so no cover would end the veil.
    StopAnimation(currentUIPanelType);
    // Has to follow beginOpening(), which closes the overlay.
    m_card->openScanRecord(opener.rules, record, index);
}

void ListAtlasDetailsPanel::beginOpening(const DetailsOpener& opener)
{
    if (opener.rules.isForMember)
        PlatformUtils::IsTipsMyPagePanel = true;
    // Decides later where leave() returns to, which screen toScanner() hides and whether
    // withdrawPreview() acts.
    m_openedFrom = opener.screen.currentUIPanelType;
    opener.screen.ToBackPanel(currentUIPanelType);
    // Cuts off the answers and prompt of the previous card, and ResetData() does the same for the
    // album, before the new opener's requests start.
    m_card->close();
    ResetData();
}

void ListAtlasDetailsPanel::withdrawPreview()
{
    // For other openers the button and the remembered card stay as they are.
    if (m_openedFrom == UIPanelType::MyPagePanel)
        m_card->offerPreview("");
}

void ListAtlasDetailsPanel::ResetData()
{
    m_album->clear();
    m_actions->dropAnswers();
    child("ButtonVR").setVisible(false);
}

void ListAtlasDetailsPanel::leave()
{
    // A lost login takes the my page away from beneath, and something must be left on screen.
    if (uiManager.panel(m_openedFrom).isShown())
        hide();
    else
        ToOtherPanel(m_openedFrom);
    ResetData();
}

void ListAtlasDetailsPanel::closeCard()
{
    PlatformUtils::TDAA_CUSTOM("图详_返回", " 返回（图录）");
    m_card->close();
    const Widget* myPage = uiManager.panel(UIPanelType::MyPagePanel).findChild("GroupMyPage");
    // With the flag raised and the my page's group visible, closing the card leaves the whole
    // screen; otherwise the album beneath comes back. The group may not be found, hence the null
    // test.
    if (PlatformUtils::IsTipsMyPagePanel && myPage && myPage->isVisible())
        leave();
}

void ListAtlasDetailsPanel::toScanner()
{
    // The opener lies beneath this screen, so it is hidden as well before the scanner takes over.
    uiManager.panel(m_openedFrom).hide();
    ToOtherPanel(UIPanelType::ScanitPanel);
    m_card->close();
    ResetData();
}

} // namespace orbicard
