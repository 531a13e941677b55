/*
 * Fetches one list of albums, keeps the answer in m_albums and draws items from there when the
 * list asks for them. The first load and later refreshes share fetch and fill; a failed answer
 * touches neither m_albums nor the count, so earlier albums stay on show. A load ends by lifting
 * the veil, while a refresh shows its progress in the list's header, through a routine that
 * m_refreshes runs.
 */
#include "screens/catalogue/albums/AlbumList.h"

#include "api/ArApiProvider.h"
#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/ScrollPaneHeader.h"
#include "platform/core/Timers.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/common/FailureHandler.h"

namespace orbicard {
namespace {

constexpr int pageSize = 1000;
constexpr Seconds coversTime = 2s;
constexpr Seconds refreshedTime = 1s;
constexpr double refreshedHeight = 60;
constexpr Seconds footerTime = 2s;

ScrollPaneHeader& headerOf(const List& list)
{
    return dynamic_cast<ScrollPaneHeader&>(list.header());
}

} // namespace

QFuture<std::optional<AlbumList::Albums>> AlbumList::fetch(std::optional<bool> recommend,
                                                           const QString& category)
{
    // The list comes in a single request; nothing here asks for a second page.
    return ArApiProvider::Instance()->Album.ListAsync(recommend, category, "order", 1, pageSize);
}

AlbumList::AlbumList(const DetailsOpener& catalogue, const Rules& rules)
    : m_catalogue(catalogue), m_rules(rules), m_list(catalogue.screen.child<List>(rules.listName))
{
}

void AlbumList::load()
{
    m_catalogue.covers.waitFor(m_list);
    whenDone(fetch(m_rules.recommend, m_rules.category), {this, &AlbumList::finishLoad});
}

void AlbumList::finishLoad(const Answer& answer)
{
    if (!answer.failed())
        return fill(answer, m_rules.logText);
    m_catalogue.failures.report(answer.errorText());
    m_catalogue.covers.liftVeil(m_list, UIPanelType::ListAtlasPanel);
}

void AlbumList::fill(const Answer& answer, const char* logText)
{
    // Rendering reads m_albums by index, so the albums are replaced before the count changes. An
    // answer without a value counts as no albums.
    m_albums = answer.value().value_or(Albums());
    HalvoDebug::Log(logText + QString::number(m_albums.size()));
    m_list.setCount(static_cast<int>(m_albums.size()));
    // Normally the last cover lifts the veil, but an empty list renders none.
    if (m_albums.empty())
        m_catalogue.covers.liftVeil(m_list, UIPanelType::ListAtlasPanel);
}

void AlbumList::render(int index, Button& item)
{
    const ArAlbum& album = m_albums.at(index);
    // The number is the item's own text, from which a tap later learns which album to open.
    item.setText(album.num);
    item.child("name").setText(album.name);
    item.child("slogen").setText(album.slogen);
    m_catalogue.covers.render(
        m_list, index, item,
        {.url = album.cover + PlatformUtils::Thumb, .panel = UIPanelType::ListAtlasPanel});
}

void AlbumList::refreshIfReady()
{
    if (headerOf(m_list).ReadyToRefresh())
        refresh(m_rules.pull);
}

void AlbumList::refresh(const Refresh& how)
{
    // Two runs at once would both set the header, and the older answer could replace the newer
    // one.
    m_refreshes.stopAll();
    m_refreshes.start(runRefresh(how));
}

// `how` is taken by value because the routine outlives the call, and StartToRefresh passes a
// temporary. With a pause of 1 s the albums change 1 s after the answer, the header turns to
// Refreshed 2 s later and closes after another second, 4 s in all. After a failure it closes
// without these delays.
Routine AlbumList::runRefresh(Refresh how)
{
    setHeader(ScrollPaneHeader::Refreshing, m_list.header().designSize().height());
    const auto call = fetch(m_rules.recommend, m_rules.category);
    const Wait answered = finished(call);
    co_await answered;

    if (const Answer answer(call); !answer.failed()) {
        co_await delay(how.pause);
        fill(answer, how.logText);
        co_await delay(coversTime);
        setHeader(ScrollPaneHeader::Refreshed, refreshedHeight);
        co_await delay(refreshedTime);
    } else if (how.reportsFailure) {
        m_catalogue.failures.report(answer.errorText());
    } else {
        HalvoDebug::Log(answer.errorText());
    }
    setHeader(ScrollPaneHeader::Normal, 0);
}

void AlbumList::setHeader(int status, double height)
{
    headerOf(m_list).SetRefreshStatus(status);
    m_list.holdHeader(height);
}

void AlbumList::showFooter()
{
    m_list.footer().child<Controller>("c1").setIndex(1);
    m_list.holdFooter(m_list.footer().designSize().height());
    Timers::after(footerTime, {this, &AlbumList::hideFooter});
}

void AlbumList::hideFooter()
{
    m_list.footer().child<Controller>("c1").setIndex(0);
    m_list.holdFooter(0);
}

} // namespace orbicard
