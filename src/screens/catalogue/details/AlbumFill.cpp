/*
 * Fetches one album and spreads it over the header, the introduction and the grid of cards. open()
 * creates m_opening, which ties the answer to this album and carries the opener's rules and cover
 * renderer; finish() passes the album to show(), and clear() undoes it all. The grid's renderer
 * and click handler look cards up in m_cards by index, so the list's count must not exceed that
 * vector's size.
 */
#include "screens/catalogue/details/AlbumFill.h"

#include "api/ArApiProvider.h"
#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/TextDetail.h"
#include "platform/ui/List.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/common/FailureHandler.h"
#include "screens/catalogue/details/CardOverlay.h"

namespace orbicard {

AlbumFill::AlbumFill(BasePanel& details, CardOverlay& overlay)
    : m_details(details),
      m_overlay(overlay),
      listMap(details.child<List>("LishMap")),
      m_introList(details.child<List>("ListTextDetail"))
{
    listMap.setRenderer({this, &AlbumFill::RenderDetailListItem});
    listMap.onItemClick().add({this, &AlbumFill::ClickItemLisMap});
    m_introList.setRenderer({this, &AlbumFill::RederListItemTextDetail});

    // A reference to the widget is captured, not the local name's lifetime, so the handlers work
    // after the constructor as long as the screen keeps this child.
    Widget& fullText = details.child("GroupTextDetail");
    details.child<Button>("ButtonMore").onClick().add([&fullText] { fullText.setVisible(true); });
    details.child<Button>("ButtonHideTextDetail").onClick().add([&fullText] {
        fullText.setVisible(false);
    });
}

void AlbumFill::open(const DetailsOpener& opener, const QString& num)
{
    // emplace() destroys the opening before it, and with that the handler still waiting for the
    // earlier album.
    whenDone(ArApiProvider::Instance()->Album.GetAsync(num),
             {&m_opening.emplace(opener), std::bind_front(&AlbumFill::finish, this)});
}

void AlbumFill::clear()
{
    // Goes first, so no late answer can fill the screen again after it has been emptied.
    m_opening.reset();
    for (const char* name : {"ButtonMore", "ButtonShopping", "GroupTextDetail"})
        m_details.child(name).setVisible(false);
    m_details.child("ButtonAtlas").setIcon("");
    for (const char* name :
         {"DetailName", "Details", "Name", "HeatSting", "HeatInt", "HeatCollect"})
        m_details.child(name).setText("");
    // Both lists drop to zero rows before the cards go, so no row is left pointing at a card that
    // has been removed.
    m_introList.setCount(0);
    listMap.setCount(0);
    m_cards.clear();
}

void AlbumFill::finish(const Outcome<std::optional<ArAlbum>>& answer)
{
    // The opening owns this handler, so it is there while the handler runs.
    if (!m_opening)
        return;
    if (answer.failed())
        m_opening->failures.report(answer.errorText());
    else if (const std::optional<ArAlbum>& album = answer.value())
        show(*album, *m_opening);
    // No rows means no cover that could end the veil, so it ends here. That covers a failed
    // request, an answer without an album and an album without cards, but also an `arCount` of 0
    // under rules that heed it.
    if (listMap.count() == 0)
        m_details.StopAnimation(UIPanelType::ListAtlasDetailsPanel);
}

void AlbumFill::show(const ArAlbum& album, const DetailsOpener& opener)
{
    // Filled before the grid gets its count, because the renderer reads it with at(), which throws
    // for an index past the end. An album without details counts as one with no cards.
    m_cards = album.detail.value_or(std::vector<ArCard>());
    const int cardCount = static_cast<int>(m_cards.size());

    m_details.child("ButtonAtlas").setIcon(album.cover + PlatformUtils::Thumb);
    m_details.child("ButtonShopping").setVisible(!album.buyLink.isEmpty());
    m_details.child("Name").setText(album.name);
    m_details.child("DetailName").setText(album.name);
    // Also the source for the full text: RederListItemTextDetail() reads it back from this widget,
    // so it is set before m_introList gets its row.
    m_details.child("Details").setText(album.intro);
    m_details.child("ButtonMore").setVisible(album.intro.size() > longestShortIntro);
    m_details.child("HeatSting").setText(QString::number(album.viewCount) + "人观看");
    m_details.child("HeatInt").setText(QString::number(cardCount));
    m_details.child("HeatCollect").setText(QString::number(album.favCount));

    // The smaller number wins, which keeps indexes within m_cards. With 9 cards, an `arCount` of 6
    // gives 6 rows and one of 12 gives 9; "HeatInt" says 9 both times.
    listMap.setCount(opener.rules.heedsArCount ? std::min(album.arCount, cardCount) : cardCount);
    listMap.scrollToTop();
    m_introList.setCount(1);
    m_introList.scrollToTop();
}

void AlbumFill::RenderDetailListItem(int index, Button& item)
{
    const ArCard& card = m_cards.at(index);
    item.child("name").setText(card.name);
    item.child("isDownTips").setVisible(!card.download);
    item.child("ARImageNum").setVisible(card.isVr);
    item.child("ARImageNum").setText(card.num);
    // A grid has covers only while its album is open.
    if (m_opening)
        m_opening->covers.render(listMap, index, item,
                                 {.url = card.cover + PlatformUtils::Thumb,
                                  .panel = UIPanelType::ListAtlasDetailsPanel});
}

void AlbumFill::RederListItemTextDetail(int, Button& item)
{
    renderTextDetail(item, m_details.child("Details").text(), TextDetailHeight::Fits);
}

void AlbumFill::ClickItemLisMap(Button& item)
{
    const int index = listMap.indexOf(item);
    // Without an opening there are no rules to handle the tap by, and a negative index is no card.
    if (index < 0 || !m_opening)
        return;
    const ArCard& card = m_cards.at(index);
    if (m_opening->rules.tracesCards) {
        HalvoDebug::Log(card.name);
        PlatformUtils::TDAA_CUSTOM("卡片名称", card.name);
    }
    m_overlay.openCard(m_opening->rules, card);
}

} // namespace orbicard
