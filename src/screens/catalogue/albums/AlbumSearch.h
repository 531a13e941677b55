#pragma once

#include "platform/core/Event.h"
#include "screens/catalogue/albums/AlbumList.h"

namespace orbicard {

class TextInput;

/// Finds albums by a part of their name. Touching the input fetches all names; typing filters them.
class AlbumSearch : public Tracked {
public:
    AlbumSearch(const BasePanel& catalogue, FailureHandler& failures);

    /// Empties the input and the matches.
    void clear();

    /// A match was tapped; its "title" is the album's number.
    Event<Button&> onChosen;

private:
    void SearchOnThouch();
    void EnterSerarch();
    void ListFindRenderListItem(int index, Button& item);
    void SearchOnClick(Button& item);
    void takeNames(const AlbumList::Answer& answer);
    void clearMatches();

    FailureHandler& m_failures;
    TextInput& InputFind;
    List& ListFind;
    // All albums, and the matches, each as two parallel lists.
    QStringList atlasNmaeAll;
    QStringList numAll;
    QStringList FindName;
    QStringList FindNum;
};

} // namespace orbicard
