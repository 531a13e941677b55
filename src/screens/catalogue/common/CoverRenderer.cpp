/*
 * Gives each rendered item a cover request and shows the picture only if the item still holds that
 * request when the answer comes. The item's userData ties the two together: render replaces it,
 * the callback compares against it, and releaseCover finds there what to let go.
 */
#include "screens/catalogue/common/CoverRenderer.h"

#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "webcache/Texture2DRequest.h"

namespace orbicard {
namespace {

constexpr int timeoutSeconds = 30;

RequestPtr requestOf(const Widget& item)
{
    const auto* request = std::any_cast<RequestPtr>(&item.userData);
    return request ? *request : nullptr;
}

void releaseCover(const Widget& item)
{
    // With data, the Ref taken when the cover was shown is given back; without data there is none
    // to return, and the request is cancelled.
    const RequestPtr request = requestOf(item);
    if (request && request->Data)
        request->Data->UnRef();
    else if (request)
        request->Cancel();
}

QString nameOf(UIPanelType panel)
{
    switch (panel) {
    case UIPanelType::ListAtlasPanel:
        return "ListAtlasPanel";
    case UIPanelType::ListAtlasDetailsPanel:
        return "ListAtlasDetailsPanel";
    case UIPanelType::MyPagePanel:
        return "MyPagePanel";
    default:
        return QString::number(static_cast<int>(panel));
    }
}

} // namespace

void CoverRenderer::render(List& list, int index, Button& item, Cover cover)
{
    if (!m_runningSince)
        m_runningSince = Clock::elapsed();

    auto& icon = item.child<Loader>("icon");
    if (!list.userData.has_value())
        list.userData = icon.url();
    // Must come before userData is replaced, as the old request is found through it.
    releaseCover(item);
    icon.setUrl(std::any_cast<const QString&>(list.userData));
    icon.userData = cover.url;

    const RequestPtr request = std::make_shared<Texture2DRequest>(cover.url, &item);
    item.userData = request;
    const auto show = [this, &list, index, held = Weak(&item), &icon, cover = std::move(cover)](
                          Request& answered, bool success, qint64, const QString& error) {
        // An item can be rendered again while it waits: if it went from index 3 to index 12, the
        // answer for 3 finds the request for 12 and is dropped.
        if (!held || requestOf(*held).get() != &answered || error == Request::ERR_CANCELED)
            return;
        if (success) {
            answered.Data->Ref();
            icon.setImage(answered.Data->texture());
            StopWathchTime(index, list, cover.panel);
            return;
        }
        HalvoDebug::LogError("error:" + error);
        if (index + 1 == list.count())
            liftVeil(list, cover.panel);
    };
    request->SetCallback({this, show}).Load(true, true, timeoutSeconds, true);
}

void CoverRenderer::StopWathchTime(int index, const List& list, UIPanelType panel)
{
    // The first cover after a render stops the watch, and the next render starts it again. A
    // render at 4.0 s with covers at 4.2 s and 4.5 s adds 0.2 s once; a render at 6.0 s with a
    // cover at 6.3 s brings the sum to 0.5 s.
    if (const auto since = std::exchange(m_runningSince, std::nullopt))
        m_elapsed += Clock::elapsed() - *since;
    // Last by index, not by arrival: of 12 items only index 11 gets past this, even if others are
    // still loading.
    if (index + 1 != list.count())
        return;

    HalvoDebug::Log(QString("%1:一共加载封面图：%2 耗时最长: %3毫秒")
                        .arg(nameOf(panel))
                        .arg(list.count())
                        .arg(std::chrono::round<std::chrono::milliseconds>(m_elapsed).count()));
    liftVeil(list, panel);
}

void CoverRenderer::liftVeil(const List& list, UIPanelType panel)
{
    // The awaited list matters only for this screen's own veil; that of another panel is lifted
    // regardless. With ListVertical awaited, the last cover of ListHorizontal changes nothing.
    if (panel != m_screen.currentUIPanelType || &list == m_awaited)
        m_screen.StopAnimation(panel);
}

} // namespace orbicard
