#pragma once

#include "demo/service/Answer.h"

namespace orbicard::demo {

/// The pages that the app opens in a browser: help at "/q0" and the user agreement at "/q1".
/// None for any other path.
[[nodiscard]] std::optional<Answer> webPage(const std::string& path);

} // namespace orbicard::demo
