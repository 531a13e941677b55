#pragma once

#include "webcache/Request.h"

namespace orbicard {
class Widget;
class Window;
} // namespace orbicard

/// What the sample screens have in common.
namespace orbicard::samples {

/// Fills `window` with a full-screen component of the samples' package.
void buildScreen(Window& window, const QString& component);

/// The request that `widget` keeps as its user data, or none.
[[nodiscard]] RequestPtr requestOf(const Widget& widget);

/// With two decimals and thousands separators.
[[nodiscard]] QString twoDecimals(double value);

} // namespace orbicard::samples
