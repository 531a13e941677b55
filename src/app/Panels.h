#pragma once

#include "frame/UIMananger.h"

namespace orbicard {

/// Every full-screen panel with its class and UI package, in the order in which they are made.
[[nodiscard]] std::vector<UIMananger::Recipe> panelRecipes();

} // namespace orbicard
