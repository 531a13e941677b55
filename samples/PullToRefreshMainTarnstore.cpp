/*
 * Shows a photo search as an endless list and reports the state of the web cache beside it.
 * Choosing a category or pulling down leads to `refresh`, pulling up to `loadMore`; both go
 * through `load`, which has `DataProvider` fill its shared `Images` and then sets the list's
 * count. The list calls `renderItem` for the items it needs, and `loadIcon` fetches each
 * thumbnail. Items are reused, so an item's `userData` holds its current request, and answers to
 * earlier ones are told apart by it.
 */
#include "samples/PullToRefreshMainTarnstore.h"

#include "frame/ScrollPaneHeader.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"
#include "platform/device/Device.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRoot.h"
#include "samples/DataProvider.h"
#include "samples/SampleUi.h"
#include "samples/Thumbnail.h"
#include "webcache/CacherSettings.h"
#include "webcache/Texture2DRequest.h"
#include "webcache/Utils.h"
#include "webcache/WebCacher.h"

namespace orbicard::samples {
namespace {

using Self = PullToRefreshMainTarnstore;

constexpr double refreshedHeaderHeight = 35;
constexpr Seconds refreshedNoticeTime = 2s;
constexpr int iconTimeout = 30;

WebCacher& cacher()
{
    return *WebCacher::Instance();
}

QString megabytes(qint64 bytes)
{
    return twoDecimals(Utils::ByteToM(bytes)) + "M";
}

} // namespace

PullToRefreshMainTarnstore::PullToRefreshMainTarnstore(Thumbnail& viewer) : thumbnai(&viewer) {}

void PullToRefreshMainTarnstore::onCreated()
{
    // Has to happen before `onFirstFrame` builds the screen: `refreshIfReady` and `holdHeader`
    // cast the list's header to `ScrollPaneHeader`, and the cast throws if it is of another class.
    UiRoot::current().packages().setComponentClass<ScrollPaneHeader>("ui://app/Header");
    CacherSettings::ShowDebugInfo = true;
}

void PullToRefreshMainTarnstore::onFirstFrame()
{
    buildScreen(_mainView, "Photos");
    _memoryInfo = &_mainView.child("memory_info");
    _diskInfo = &_mainView.child("disk_info");
    _textInfo = &_mainView.child("txt_info");
    bindTierControls();
    _mainView.child<List>("categories").onItemClick().add({this, &Self::search});

    _list1 = &_mainView.child<List>("list1");
    _list1->setRenderer({this, &Self::renderItem});
    _list1->makeVirtual();
    _list1->setCount(0);
    _list1->onPulledDown().add({this, &Self::refreshIfReady});
    _list1->onPulledUp().add({this, &Self::loadMore});

    _mainView.show();
    refresh();
}

void PullToRefreshMainTarnstore::onFrame()
{
    const MemoryCacher& memory = cacher().MemoryCacher();
    _memoryInfo->setText("raw memory:" + megabytes(memory.GetTotalRawSize()) +
                         ", real memory:" + megabytes(memory.GetTotalCacheSize()));
    _diskInfo->setText("disk:" + megabytes(cacher().DiskCacher().GetTotalCacheSize()));
    _textInfo->setText(cacher().Statistics().GetInfo());

    if (Input::current().backKeyReleased())
        Device::current().quit();
}

// The tiers

void PullToRefreshMainTarnstore::bindTierControls()
{
    const auto onClick = [this](const QString& name, void (*action)()) {
        _mainView.child<Button>(name).onClick().add(action);
    };
    onClick("memory_gc", [] { cacher().MemoryCacher().Collect(false, true); });
    onClick("clear_memory", [] { cacher().MemoryCacher().Collect(true, true); });
    onClick("disk_gc", [] { cacher().DiskCacher().Collect(Clock::now(), false, true); });
    onClick("clear_disk", [] { cacher().DiskCacher().Collect(std::nullopt, true, true); });
    bindLimit("slider_memory", CacherSettings::MaxMemoryCacheSize);
    bindLimit("slider_disk", CacherSettings::MaxDiskCacheSize);
}

// The slider counts in mebibytes while `limit` is in bytes. The handler keeps a reference to
// `limit`, so pass only variables that outlive the slider, as the cache settings do.
void PullToRefreshMainTarnstore::bindLimit(const QString& sliderName, qint64& limit)
{
    auto& slider = _mainView.child<Slider>(sliderName);
    slider.setValue(Utils::ByteToM(limit));
    slider.onChanged().add([&slider, &limit] {
        limit = static_cast<qint32>(slider.value() * CacherSettings::mebibyte);
    });
}

// Searching

void PullToRefreshMainTarnstore::search(Button& category)
{
    // Set before `refresh`, which reads it for the request.
    SearchKey = category.text();
    _list1->scrollToTop();
    refresh();
}

void PullToRefreshMainTarnstore::refreshIfReady()
{
    if (dynamic_cast<ScrollPaneHeader&>(_list1->header()).ReadyToRefresh())
        refresh();
}

// Loads page 1 and walks the header through its states: held open while loading, then a shorter
// notice for two seconds, then closed. A failure skips the notice and closes the header at once.
void PullToRefreshMainTarnstore::refresh()
{
    _mainView.content().setField("searchKey", SearchKey);
    // The closing timer of a previous refresh may still be running; left alone, it would shut the
    // header in the middle of this load.
    Timers::remove({this, &Self::endRefresh});
    holdHeader(ScrollPaneHeader::Refreshing, _list1->header().designSize().height());
    load(false, [this](bool success) {
        if (!success)
            return endRefresh();
        holdHeader(ScrollPaneHeader::Refreshed, refreshedHeaderHeight);
        Timers::after(refreshedNoticeTime, {this, &Self::endRefresh});
    });
}

void PullToRefreshMainTarnstore::endRefresh()
{
    holdHeader(ScrollPaneHeader::Normal, 0);
}

// Sets the header's status and its held height together, so that what it shows matches the room it
// gets. A height of 0 lets it close.
void PullToRefreshMainTarnstore::holdHeader(int status, double height)
{
    dynamic_cast<ScrollPaneHeader&>(_list1->header()).SetRefreshStatus(status);
    _list1->holdHeader(height);
}

void PullToRefreshMainTarnstore::loadMore()
{
    // The footer's controller doubles as the busy flag: 1 while a page is loading, 0 otherwise.
    // Further pulls in the meantime are ignored, so the same page is not appended twice.
    auto& isLoading = _list1->footer().child<Controller>("c1");
    if (isLoading.index() == 1)
        return;
    isLoading.setIndex(1);
    _list1->holdFooter(_list1->footer().designSize().height());
    // Ignores the outcome, because the footer must be released after a failure too; otherwise the
    // flag would stay at 1 and block later pulls.
    load(true, [this, &isLoading] {
        isLoading.setIndex(0);
        _list1->holdFooter(0);
    });
}

// Fetches the next page when appending, else the first. `_pageNo` moves only on success: if page 4
// fails while it is 3, the next pull asks for page 4 again.
void PullToRefreshMainTarnstore::load(bool append, Callback<bool> done)
{
    const int page = append ? _pageNo + 1 : 1;
    const auto show = [this, page, done = std::move(done)](bool success) {
        if (success) {
            _pageNo = page;
            _list1->setCount(static_cast<int>(DataProvider::Instance().Images.size()));
        }
        _mainView.content().setField("failed", !success);
        // Runs last, so the caller's follow-up finds the page number, the count and the "failed"
        // field already updated.
        done(success);
    };
    DataProvider::Instance().Load(SearchKey, page, append, {this, show});
}

// The items

void PullToRefreshMainTarnstore::renderItem(int index, Button& item)
{
    // The first item still has the icon from its design; it is kept as the placeholder before any
    // item's icon is overwritten.
    if (_defaultUrl.isEmpty())
        _defaultUrl = item.icon();
    const ImageInfo* image = DataProvider::Instance().Get(index);
    item.setVisible(image != nullptr);
    if (!image) {
        Log::error("index error:" + QString::number(index));
        return;
    }

    item.setText(image->description);
    item.child("likes").setField("num", image->likes);
    // Gives back the reference that `showIcon` took for the item's former picture. This must
    // precede `loadIcon`, which overwrites `userData` and with it the way to the former request.
    if (const RequestPtr former = requestOf(item); former && former->Data)
        former->Data->UnRef();
    item.setIcon(_defaultUrl);
    // Keeps the photo's proportions: an item 200 wide showing a 4000 by 3000 photo becomes 200 *
    // 3000 / 4000 = 150 high. Without usable sizes the item is square, which also avoids dividing
    // by zero.
    const bool hasShape = image->width > 0 && image->height > 0;
    item.setHeight(hasShape ? item.width() * image->height / image->width : item.width());
    item.child("progress").setVisible(false);
    // `set` rather than `add`, since a reused item would otherwise collect a handler per photo.
    // The addresses are captured by value because `Images` may be replaced before the click.
    item.onClick().set({thumbnai, [viewer = thumbnai, urls = image->urls] {
                            viewer->open(urls.thumb, urls.regular);
                        }});
    loadIcon(item, image->urls.thumb);
}

// Starts the download of a thumbnail. Both callbacks compare their request with the one in
// `userData`, so a late answer for a photo that the item no longer shows neither moves the bar nor
// replaces the icon.
void PullToRefreshMainTarnstore::loadIcon(Button& item, const QString& url)
{
    auto& bar = item.child<ProgressBar>("progress");
    const auto showProgress = [&item, &bar](Request& request, float progress) {
        if (requestOf(item).get() == &request) {
            bar.setVisible(true);
            bar.setValue(progress * 100);
        }
    };
    const auto showIcon = [&item, &bar](Request& request, bool success, qint64,
                                        const QString& error) {
        bar.setVisible(false);
        if (success && requestOf(item).get() == &request) {
            // Takes a reference for as long as the item shows the texture; `renderItem` releases
            // it when the item is reused.
            request.Data->Ref();
            // Cancelled requests are left out of the error log.
            item.child<Loader>("icon").setImage(request.Data->texture());
        } else if (!success && error != Request::ERR_CANCELED) {
            Log::error("error:" + error);
        }
    };

    const RequestPtr request = std::make_shared<Texture2DRequest>(url, Weak<Button>(&item));
    // Stored before `Load`, so that even an answer arriving during that call is recognised as the
    // current one.
    item.userData = request;
    request->SetHeader(DataProvider::Headers())
        .SetProgress({&item, showProgress})
        .SetCallback({&item, showIcon})
        .Load(true, true, iconTimeout, true);
}

} // namespace orbicard::samples
