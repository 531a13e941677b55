#pragma once

#include "frame/BasePanel.h"
#include "frame/dialogs/TipsPanel.h"

namespace orbicard {

class Button;
class Controller;
class List;

/// The gallery of the photo store: a grid, and a full-screen pager in which a photo can be deleted.
class ListAtlasMyPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    /// Gives both lists an item for every stored photo. Call it once the panel has been shown.
    void showStoredPhotos();

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void ListAtlas();
    void RenderListItems(int index, Button& item);
    void ClickItem(Button& item);
    void askToDelete();
    /// The deletion was confirmed.
    void IsTipsPanels();
    void showPosition();
    void showGrid();

    List* listAtlas = nullptr;
    List* listAtlasFullScreen = nullptr;
    Controller* controller = nullptr;
    Widget* noContent = nullptr;
    TipsPanel deletTipsPanel;
};

} // namespace orbicard
