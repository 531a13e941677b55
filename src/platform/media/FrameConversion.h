#pragma once

#include <QImage>

class QVideoFrame;

namespace orbicard {

/// The frame as `Format_RGBX8888`, or a null image when it cannot be read. Any thread.
/// For the usual planar frames this is several times quicker than `QVideoFrame::toImage`, which
/// makes a round trip through the graphics driver.
[[nodiscard]] QImage toRgbImage(QVideoFrame frame);

} // namespace orbicard
