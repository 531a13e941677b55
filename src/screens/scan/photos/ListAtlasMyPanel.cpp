/*
 * Shows stored photos in a grid and in a full-screen pager, both fed from GalleryUtils by
 * position. Item 3 of one list is therefore item 3 of the other, which is how a tapped photo is
 * found in the pager. After a deletion both lists are counted again and drawn from the new
 * positions. Setup runs once in OnInitPanel, and showStoredPhotos needs the pointers it sets.
 */
#include "screens/scan/photos/ListAtlasMyPanel.h"

#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "screens/scan/photos/GalleryUtils.h"

namespace orbicard {

constexpr auto pageName = "ListAtlasMyPanel";

void ListAtlasMyPanel::OnInitPanel()
{
    controller = &child<Controller>("CtrListAtlas");
    noContent = &child("NoContent");
    ListAtlas();

    child<Button>("ButtonBack").onClick().add([this] { ToOtherPanel(UIPanelType::ScanitPanel); });
    child<Button>("ButtonBackFullScreen").onClick().add({this, &ListAtlasMyPanel::showGrid});
    child<Button>("ButtonDelete").onClick().add({this, &ListAtlasMyPanel::askToDelete});
}

void ListAtlasMyPanel::OnShown()
{
    PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);
}

void ListAtlasMyPanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
}

void ListAtlasMyPanel::ListAtlas()
{
    listAtlas = &child<List>("ListAtlas");
    listAtlasFullScreen = &child<List>("ListAtlasFullScreen");
    for (List* list : {listAtlas, listAtlasFullScreen}) {
        list->makeVirtual();
        list->setRenderer({this, &ListAtlasMyPanel::RenderListItems});
    }
    listAtlas->onItemClick().add({this, &ListAtlasMyPanel::ClickItem});
    listAtlasFullScreen->onScroll().add({this, &ListAtlasMyPanel::showPosition});
}

void ListAtlasMyPanel::showStoredPhotos()
{
    const int count = GalleryUtils::PhotoCount();
    listAtlas->setCount(count);
    listAtlasFullScreen->setCount(count);
    // Comes after setCount, because the label reads its total from the pager.
    showPosition();
    noContent->setVisible(count == 0);
    // The pager has nothing left to show once the last photo is deleted, so the panel falls back
    // to the grid with its empty notice.
    if (count == 0)
        showGrid();
}

void ListAtlasMyPanel::RenderListItems(int index, Button& item)
{
    // The name is looked up at drawing time, so an item shows whatever photo holds that position
    // now.
    item.setIcon(GalleryUtils::GetPhotoPath(GalleryUtils::PhotoAtIndex(index)));
}

void ListAtlasMyPanel::ClickItem(Button& item)
{
    controller->setPage("FullScreen");
    listAtlasFullScreen->scrollTo(listAtlas->indexOf(item));
    showPosition();
}

void ListAtlasMyPanel::askToDelete()
{
    deletTipsPanel.ask({this, &ListAtlasMyPanel::IsTipsPanels});
    deletTipsPanel.child("title").setText("删除照片");
}

void ListAtlasMyPanel::IsTipsPanels()
{
    // The photo is chosen at the moment of confirmation: the one then first in the pager's view.
    // It is removed by position, so this must run before the lists are counted again.
    GalleryUtils::RemovePhotoAtIndex(listAtlasFullScreen->firstInView());
    showStoredPhotos();
    deletTipsPanel.hide();
}

void ListAtlasMyPanel::showPosition()
{
    // Positions count from 0 and the label from 1: position 2 of 5 photos reads "3/5".
    child("WhichOne")
        .setText(QString("%1/%2")
                     .arg(listAtlasFullScreen->firstInView() + 1)
                     .arg(listAtlasFullScreen->count()));
}

void ListAtlasMyPanel::showGrid()
{
    controller->setPage("Default");
}

} // namespace orbicard
