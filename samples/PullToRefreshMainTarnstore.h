/*
 * Declares the screen component that ties the photo list to the cache display. Its widget pointers
 * refer to children of `_mainView` and are null until `onFirstFrame` has built the screen, so the
 * private methods rely on that having run.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/List.h"
#include "platform/ui/Window.h"
#include "webcache/Request.h"

namespace orbicard {
class ScrollPaneHeader;
}

namespace orbicard::samples {

class Thumbnail;
struct ImageInfo;

/// A searchable list of photos, beside the web cache's sizes and hit rates and the controls that
/// collect or clear its tiers.
class PullToRefreshMainTarnstore : public Component {
public:
    explicit PullToRefreshMainTarnstore(Thumbnail& viewer);

    Weak<Thumbnail> thumbnai;
    // The search word for the next load, initially the one used when the screen opens.
    QString SearchKey = "beauty";

    [[nodiscard]] Window& view() { return _mainView; }

protected:
    void onCreated() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void bindTierControls();
    void bindLimit(const QString& sliderName, qint64& limit);

    void search(Button& category);
    void refreshIfReady();
    void refresh();
    void endRefresh();
    void holdHeader(int status, double height);
    void loadMore();
    void load(bool append, Callback<bool> done);

    void renderItem(int index, Button& item);
    void loadIcon(Button& item, const QString& url);

    Window _mainView;
    List* _list1 = nullptr;
    Widget* _memoryInfo = nullptr;
    Widget* _diskInfo = nullptr;
    Widget* _textInfo = nullptr;
    // The last page that loaded successfully; pages count from 1.
    int _pageNo = 1;
    // The placeholder icon, empty until the first item is rendered.
    QString _defaultUrl;
};

} // namespace orbicard::samples
