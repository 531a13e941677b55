#pragma once

namespace orbicard {

class Window;

/// Shows `progress`, from 0 to 1, in the screen's "ProgressBarLoading". When the bar is full it is
/// emptied again, with "TextLoadingName", and the result is true.
[[nodiscard]] bool showDownloadProgress(const Window& screen, float progress);

} // namespace orbicard
