#pragma once

#include "frame/UIPanelType.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orbicard {

class BasePanel;

/// The registry that owns the one panel of each type for the life of the app. It knows no screen's
/// class: the app hands it a recipe for each.
class UIMananger {
public:
    using Recipe = std::function<std::unique_ptr<BasePanel>(UIMananger&)>;

    template <class Panel>
    [[nodiscard]] static Recipe recipe(UIPanelType type, const QString& packageName)
    {
        return [=](UIMananger& registry) {
            return std::make_unique<Panel>(packageName, type, registry);
        };
    }

    UIMananger(std::vector<Recipe> recipes, std::function<void()> checkForUpdate);
    ~UIMananger();
    UIMananger(const UIMananger&) = delete;
    UIMananger& operator=(const UIMananger&) = delete;

    /// Creates the panels, shows the catalogue and starts the check for an update.
    void MainUIManager();

    /// Disposes of every panel.
    void ClearDict();

    template <class Panel = BasePanel>
    [[nodiscard]] Panel& panel(UIPanelType type) const
    {
        return dynamic_cast<Panel&>(*UIPanelDict.at(type));
    }

    std::map<UIPanelType, std::unique_ptr<BasePanel>> UIPanelDict;

private:
    std::vector<Recipe> m_recipes;
    std::function<void()> m_checkForUpdate;
};

} // namespace orbicard
