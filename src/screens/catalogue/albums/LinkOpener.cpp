#include "screens/catalogue/albums/LinkOpener.h"

#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/ProcessDeepLinkMngr.h"
#include "platform/core/Timers.h"
#include "platform/ui/List.h"

namespace orbicard {
namespace {

constexpr Seconds loadingTime = 2s;

/// Taps the first item whose child `label` reads `number`; false when there is none.
bool tapItem(const List& list, const QString& label, const QString& number)
{
    for (Button* item : list.items()) {
        if (!number.isEmpty() && item->child(label).text() == number) {
            item->click();
            return true;
        }
    }
    return false;
}

} // namespace

LinkOpener::LinkOpener(BasePanel& catalogue) : m_catalogue(catalogue)
{
    ProcessDeepLinkMngr::Instance->onLinkReceived().add({this, &LinkOpener::arm});
}

void LinkOpener::arm()
{
    Timers::after(loadingTime, {this, &LinkOpener::openAlbum});
}

void LinkOpener::openAlbum()
{
    ProcessDeepLinkMngr& links = *ProcessDeepLinkMngr::Instance;
    if (!links.hasUnopenedLink || !m_catalogue.isShown() ||
        !tapItem(m_catalogue.child<List>("ListTuiJian"), "title", links.deeplinkNumURL))
        return;
    links.hasUnopenedLink = false;
    HalvoDebug::Log("openNum:" + links.deeplinkNumURL);
    Timers::after(loadingTime, {this, &LinkOpener::openCard});
}

void LinkOpener::openCard()
{
    const BasePanel& details = m_catalogue.uiManager.panel(UIPanelType::ListAtlasDetailsPanel);
    if (m_catalogue.isShown() && details.isShown() &&
        tapItem(details.child<List>("LishMap"), "ARImageNum",
                ProcessDeepLinkMngr::Instance->deeplinkCardNum))
        HalvoDebug::Log("openCard:");
}

} // namespace orbicard
