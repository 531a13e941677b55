/*
 * Searches the albums locally: a touch on the input fetches them, takeNames copies their names and
 * numbers, and a change of the text filters that copy into FindName and FindNum, which the
 * renderer reads by index. Entries at the same index of two paired lists belong to one album, so a
 * pair must be changed together.
 */
#include "screens/catalogue/albums/AlbumSearch.h"

#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "platform/ui/List.h"
#include "platform/ui/TextInput.h"
#include "screens/catalogue/common/FailureHandler.h"

namespace orbicard {

AlbumSearch::AlbumSearch(const BasePanel& catalogue, FailureHandler& failures)
    : m_failures(failures),
      InputFind(catalogue.child<TextInput>("InputFind")),
      ListFind(catalogue.child<List>("ListFind"))
{
    InputFind.onTouched().set({this, &AlbumSearch::SearchOnThouch});
    InputFind.onChanged().set({this, &AlbumSearch::EnterSerarch});
    ListFind.setRenderer({this, &AlbumSearch::ListFindRenderListItem});
    ListFind.onItemClick().add({this, &AlbumSearch::SearchOnClick});
}

void AlbumSearch::clear()
{
    InputFind.setText("");
    clearMatches();
}

void AlbumSearch::clearMatches()
{
    // The count drops first, so that the list cannot ask for an item whose strings are gone.
    ListFind.setCount(0);
    FindName.clear();
    FindNum.clear();
}

void AlbumSearch::SearchOnThouch()
{
    HalvoDebug::Log("准备输入文字");
    whenDone(AlbumList::fetch(std::nullopt, {}), {this, &AlbumSearch::takeNames});
    clearMatches();
}

void AlbumSearch::takeNames(const AlbumList::Answer& answer)
{
    if (answer.failed())
        return m_failures.report(answer.errorText());

    // Emptied only after a success: a failed fetch leaves the names of an earlier touch
    // searchable.
    atlasNmaeAll.clear();
    numAll.clear();
    for (const ArAlbum& album : answer.value().value_or(AlbumList::Albums())) {
        atlasNmaeAll << album.name;
        numAll << album.num;
    }
    HalvoDebug::Log("获取所有图录总数：" + QString::number(numAll.size()));
}

void AlbumSearch::EnterSerarch()
{
    clearMatches();
    const QString wanted = InputFind.text();
    // Every string contains the empty one, so an empty input is kept from matching all albums.
    // With names A1, B2, A3 and numbers 11, 12, 13, typing A leaves A1, A3 and 11, 13, a count of
    // 2.
    for (qsizetype i = 0; i < atlasNmaeAll.size() && !wanted.isEmpty(); ++i) {
        if (atlasNmaeAll[i].contains(wanted)) {
            HalvoDebug::Log("包含该定符串是：" + atlasNmaeAll[i]);
            FindName << atlasNmaeAll[i];
            FindNum << numAll[i];
        }
    }
    ListFind.setCount(static_cast<int>(FindNum.size()));
}

void AlbumSearch::ListFindRenderListItem(int index, Button& item)
{
    // The child "num" shows the name; the number is the item's own text, which the listener of
    // onChosen reads.
    item.setText(FindNum.at(index));
    item.child("num").setText(FindName.at(index));
}

void AlbumSearch::SearchOnClick(Button& item)
{
    HalvoDebug::Log("单击进入图录");
    onChosen.raise(item);
}

} // namespace orbicard
