/*
 * Drives three carousels that share one set of labels. Opening a tab selects it, starts the veil
 * and sends a request; the answer goes to a fill method, which hands entries to the carousel,
 * whose `onCentred` then writes the name, introduction and position. `m_tab` decides which request
 * is sent, which row an album answer fills and which row may write the labels. Whoever changes it
 * through `select` also replaces or drops `m_load`, so an awaited answer belongs to the open tab.
 */
#include "screens/catalogue/mypage/MemberTabs.h"

#include "api/ArApiProvider.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/TextDetail.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/details/ListAtlasDetailsPanel.h"

namespace orbicard {
namespace {

using Tab = MemberTabs::Tab;

// Ties a tab to its controller page, its widgets and the analytics event that its button reports.
struct TabNames {
    Tab tab;
    const char* page;
    const char* button;
    const char* list;
    const char* eventId;
    const char* eventLabel;
};

// `select` finds a row by the number of its `Tab`, so the order must follow the enum. A further
// tab also needs a larger `m_carousels`.
constexpr std::array<TabNames, 3> tabs{{
    {Tab::ScanRecords, "记录", "ButtonScanRecord", "ListScanRecord", "我的_扫描记录", "扫描记录"},
    {Tab::Favourites, "收藏", "ButtonMyFavorites", "ListFavorite", "我的_收藏图录", "我的收藏"},
    {Tab::Albums, "图册", "ButtonMyAtlas", "ListMyAtlas", "我的_图册", "我的图册"},
}};

// A load sends one request of this size, and scrolling does not ask for more.
constexpr int pageSize = 1000;

// Reduces either kind of record to the four strings that a carousel shows, in the same order, so
// that an index means the same in both.
template <class Record>
std::vector<CoverCarousel::Entry> entriesOf(const std::vector<Record>& records)
{
    std::vector<CoverCarousel::Entry> entries;
    entries.reserve(records.size());
    for (const Record& record : records)
        entries.push_back({record.num, record.name, record.intro, record.cover});
    return entries;
}

} // namespace

MemberTabs::MemberTabs(const DetailsOpener& opener) : m_opener(opener), m_page(opener.screen)
{
    for (const TabNames& names : tabs) {
        // Capturing `names` by reference is sound, because the table has static storage and
        // outlives the loop.
        m_page.child<Button>(names.button).onClick().add([this, &names] {
            PlatformUtils::TDAA_CUSTOM(names.eventId, names.eventLabel);
            open(names.tab);
        });
        CoverCarousel& row = m_carousels.at(static_cast<std::size_t>(names.tab))
                                 .emplace(m_page.child<List>(names.list), opener.covers);
        row.onTapped.add({this, &MemberTabs::openDetails});
        row.onCentred.add([this, &names](const CoverCarousel::Entry& entry, int index) {
            // The labels are shared, so a row that is not the open tab's must not write to them.
            if (names.tab == m_tab)
                describe(entry, index);
        });
    }

    Widget& fullText = m_page.child("GroupTextDetail");
    auto& textList = m_page.child<List>("ListTextDetail");
    // The text is read from the label at rendering, so the full view shows the entry that was
    // described last and no copy has to be kept in step.
    textList.setRenderer([this](int, Button& item) {
        renderTextDetail(item, m_page.child("Detais").text(), TextDetailHeight::Fits);
    });
    m_page.child<Button>("ButtonMore").onClick().add([&fullText, &textList] {
        textList.setCount(1);
        textList.scrollToTop();
        fullText.setVisible(true);
    });
    m_page.child<Button>("ButtonHideTextDetail").onClick().add([&fullText] {
        fullText.setVisible(false);
    });
}

void MemberTabs::open(Tab tab)
{
    clearDescription();
    select(tab);
    startVeil();
    load();
}

void MemberTabs::reloadScanRecords()
{
    select(Tab::ScanRecords);
    load();
}

void MemberTabs::clearScanRecords()
{
    // The row is emptied before the records, so that no item is left whose index has no record
    // behind it.
    carousel(Tab::ScanRecords).fill({});
    m_scanRecords.clear();
    if (m_tab == Tab::ScanRecords)
        clearDescription();
}

void MemberTabs::clear()
{
    // Dropped first, so that an answer still on its way cannot refill the lists after they are
    // cleared.
    m_load.reset();
    clearScanRecords();
    carousel(Tab::Favourites).fill({});
    carousel(Tab::Albums).fill({});
    select(Tab::ScanRecords);
    // `clearScanRecords` blanks the labels only if the scan history was open, so this covers the
    // other two tabs.
    clearDescription();
    showEmptyView(true);
}

void MemberTabs::select(Tab tab)
{
    m_tab = tab;
    m_page.child<Controller>("MyStatus").setPage(tabs.at(static_cast<std::size_t>(tab)).page);
    // Hidden until `describe` has seen the length of the next introduction.
    m_page.child("ButtonMore").setVisible(false);
}

void MemberTabs::startVeil()
{
    Widget& main = m_page.child("MainGroup");
    Widget& veil = m_page.child("AnimationBg");
    // Has to be read before the lines below change both widgets. If the content was not showing on
    // its own, both end up hidden and no animation starts.
    const bool wasLifted = main.isVisible() && !veil.isVisible();
    main.setVisible(false);
    veil.setVisible(wasLifted);
    if (wasLifted)
        m_page.EnterPanel("TabAnimationBg");
}

void MemberTabs::load()
{
    m_opener.covers.waitFor(carousel(m_tab).view());
    // Replacing the tracker drops the handler of the previous request, so a slow answer for one
    // tab cannot land in the row of another.
    const Tracked* awaited = &m_load.emplace();
    const auto api = ArApiProvider::Instance();
    if (m_tab == Tab::ScanRecords) {
        ListAtlasDetailsPanel::of(m_page.uiManager).withdrawPreview();
        whenDone(api->ArCard.ScanHistoryAsync(1, pageSize),
                 {awaited, std::bind_front(&MemberTabs::fillScanRecords, this)});
    } else {
        whenDone(m_tab == Tab::Favourites ? api->Account.MyFavAlbumsAsync(1, pageSize)
                                          : api->Account.MyBuyAlbumsAsync(1, pageSize),
                 {awaited, std::bind_front(&MemberTabs::fillAlbums, this)});
    }
}

void MemberTabs::fillScanRecords(const Cards& answer)
{
    if (answer.failed())
        return fail(answer.errorText());
    // The full records are kept beside the row's entries in the same order, because `openDetails`
    // looks them up by the row's index. An answer without a list counts as an empty one.
    m_scanRecords = answer.value().value_or(std::vector<ArCard>());
    showEmptyView(m_scanRecords.empty());
    if (!m_scanRecords.empty())
        HalvoDebug::Log("扫描记录数量：" + QString::number(m_scanRecords.size()));
    carousel(Tab::ScanRecords).fill(entriesOf(m_scanRecords));
}

void MemberTabs::fillAlbums(const Albums& answer)
{
    if (answer.failed())
        return fail(answer.errorText());
    const auto entries = entriesOf(answer.value().value_or(std::vector<ArAlbum>()));
    showEmptyView(entries.empty());
    if (m_tab == Tab::Favourites || !entries.empty())
        carousel(m_tab).fill(entries);
    if (m_tab == Tab::Favourites) {
        HalvoDebug::Log(entries.empty() ? "无收藏内容"
                                        : "显示第几个：" + QString::number(entries.size()));
    }
}

void MemberTabs::fail(const QString& message)
{
    // Offline, what the tab had before is still worth seeing.
    showEmptyView(carousel(m_tab).isEmpty());
    // `open` has blanked the labels. Zooming again raises `onCentred` for a cover that is still
    // there, which fills them in once more.
    carousel(m_tab).zoom();
    m_page.StopAnimation(UIPanelType::MyPagePanel);
    m_opener.failures.report(message);
}

void MemberTabs::showEmptyView(bool empty)
{
    m_page.child("NoContent").setVisible(empty);
    // With no cover to come, nothing else would lift the veil.
    if (empty)
        m_page.StopAnimation(UIPanelType::MyPagePanel);
}

void MemberTabs::describe(const CoverCarousel::Entry& entry, int index)
{
    m_page.child("Name").setText(entry.name);
    m_page.child("DetailName").setText(entry.name);
    m_page.child("Detais").setText(entry.intro);
    // The button is offered only for an introduction longer than the limit.
    m_page.child("ButtonMore").setVisible(entry.intro.size() > longestShortIntro);
    // The index counts from 0 and the display from 1, so index 0 of 12 entries reads "1/12".
    m_page.child("ListConut").setText(QString("%1/%2").arg(index + 1).arg(carousel(m_tab).count()));
}

void MemberTabs::clearDescription()
{
    for (const char* name : {"Name", "ListConut", "Detais"})
        m_page.child(name).setText("");
}

void MemberTabs::openDetails(const CoverCarousel::Entry& entry, int index)
{
    ListAtlasDetailsPanel& details = ListAtlasDetailsPanel::of(m_page.uiManager);
    // An album is opened by its number alone, whereas a scan record is handed over whole, with its
    // place in the list.
    if (m_tab != Tab::ScanRecords) {
        details.openAlbum(m_opener, entry.num);
        return;
    }
    HalvoDebug::Log("扫描记录识别图的Num:" + entry.num);
    details.openScanRecord(m_opener, m_scanRecords.at(index), index);
}

CoverCarousel& MemberTabs::carousel(Tab tab)
{
    return *m_carousels.at(static_cast<std::size_t>(tab));
}

} // namespace orbicard
