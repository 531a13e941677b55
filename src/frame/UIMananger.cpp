/*
 * Fills the panel registry from the recipes and opens the catalogue as the first screen. Running
 * it again disposes of the old panels before it builds new ones.
 */
#include "frame/UIMananger.h"

#include "frame/BasePanel.h"
#include "frame/PlatformUtils.h"

namespace orbicard {

UIMananger::UIMananger(std::vector<Recipe> recipes, std::function<void()> checkForUpdate)
    : m_recipes(std::move(recipes)), m_checkForUpdate(std::move(checkForUpdate))
{
}

UIMananger::~UIMananger() = default;

void UIMananger::MainUIManager()
{
    ClearDict();
    for (const Recipe& make : m_recipes) {
        std::unique_ptr<BasePanel> made = make(*this);
        // Read before `made` is moved into the registry.
        const UIPanelType type = made->currentUIPanelType;
        UIPanelDict[type] = std::move(made);
    }

    // The catalogue reads the channel when it is first shown.
    PlatformUtils::IsHuaWeiPlatformName = PlatformUtils::huaweiChannel;
    BasePanel& catalogue = panel(UIPanelType::ListAtlasPanel);
    catalogue.show();
    catalogue.fillRoot();

    m_checkForUpdate();
    // Only sized here, not shown.
    panel(UIPanelType::LoginPanel).fillRoot();
}

void UIMananger::ClearDict()
{
    // Each panel is disposed of while the registry still holds it.
    for (const auto& [type, panel] : UIPanelDict)
        panel->dispose();
    UIPanelDict.clear();
}

} // namespace orbicard
