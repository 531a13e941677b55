/*
 * Opens a text overlay, filled either by the caller or by a backend lookup, and reports when it is
 * filled or closed. An answer reaches finishLookup, which hands a found card to show. The list's
 * renderer reads the stored text, so show stores it before giving the list its single item.
 */
#include "screens/scan/controls/Description.h"

#include "api/ArApiProvider.h"
#include "frame/HalvoDebug.h"
#include "platform/ui/List.h"
#include "platform/ui/Window.h"

namespace orbicard {

Description::Description(const Window& screen, TextDetailHeight height)
    : groupTextDetail(screen.child("GroupTextDetail")),
      textDetailList(screen.child<List>("ListTextDetail")),
      textName(screen.child("DetailName")),
      m_height(height)
{
    textDetailList.setRenderer({this, &Description::RederListItemTextDetail});
    screen.child<Button>("ButtonHideTextDetail").onClick().add({this, &Description::close});
}

void Description::show(const QString& name, const QString& text)
{
    textName.setText(name);
    textDetai = text;
    textDetailList.setCount(1);
    textDetailList.scrollToTop();
    groupTextDetail.setVisible(true);
    onOpenChanged.raise(true);
}

void Description::lookUp(const QString& uid)
{
    // Replacing m_lookup drops the handler of an earlier request, so the overlay follows the
    // latest one.
    whenDone(ArApiProvider::Instance()->Ar.ImageSearchAsync(uid, DeviceModelSystem::ANDROID, false),
             {&m_lookup.emplace(), std::bind_front(&Description::finishLookup, this)});
}

void Description::finishLookup(const Outcome<std::optional<ArCard>>& card)
{
    // An answer can succeed and still hold no card; that case and a failure both fall through to
    // the log and the old text.
    if (const auto found = card.failed() ? std::nullopt : card.value())
        return show(found->name, found->intro);
    HalvoDebug::Log(card.failed() ? card.errorText() : "The backend knows no such card.");
    groupTextDetail.setVisible(true);
}

void Description::close()
{
    m_lookup.reset();
    groupTextDetail.setVisible(false);
    onOpenChanged.raise(false);
}

void Description::clear()
{
    textName.setText("");
    textDetailList.setCount(0);
}

void Description::RederListItemTextDetail(int, Button& item)
{
    renderTextDetail(item, textDetai, m_height);
}

} // namespace orbicard
