/*
 * Feeds a looping list from its own copy of the records, and turns scrolling and taps into events
 * that carry the matching record. Filling ends in `zoom`, so the owner hears of the centred entry
 * without any scrolling.
 */
#include "screens/catalogue/mypage/CoverCarousel.h"

#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/mypage/CentreZoom.h"

namespace orbicard {

CoverCarousel::CoverCarousel(List& list, CoverRenderer& covers) : m_list(list), m_covers(covers)
{
    list.makeLooping();
    list.setRenderer({this, &CoverCarousel::render});
    list.onScroll().add({this, &CoverCarousel::zoom});
    list.onItemClick().add({this, &CoverCarousel::tap});
}

void CoverCarousel::fill(std::vector<Entry> entries)
{
    // Emptied before the records are swapped, so that the list does not count more items than
    // `render` can look up.
    m_list.setCount(0);
    m_entries = std::move(entries);
    m_list.setCount(count());
    m_list.scrollTo(0);
    zoom();
}

void CoverCarousel::render(int index, Button& item)
{
    const Entry& entry = m_entries.at(index);
    item.child("name").setText(entry.name);
    item.child("title").setText(entry.intro);
    item.child("num").setText(entry.num);
    m_covers.render(
        m_list, index, item,
        {.url = entry.cover + PlatformUtils::ThumbWYE, .panel = UIPanelType::MyPagePanel});
}

void CoverCarousel::zoom()
{
    if (const Button* item = zoomTowardsCentre(m_list))
        onCentred.raise(m_entries.at(m_list.indexOf(*item)), m_list.firstInView());
}

void CoverCarousel::tap(Button& item)
{
    // The handler gets a copy, because it may refill the row and so destroy the stored entry.
    if (const int index = m_list.indexOf(item); index >= 0)
        onTapped.raise(Entry(m_entries.at(index)), index);
}

} // namespace orbicard
