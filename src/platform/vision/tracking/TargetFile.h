#pragma once

#include "platform/vision/tracking/TargetData.h"

#include <QByteArray>

/// The target-data format, which docs/tracking.md describes.
namespace orbicard::tracking::TargetFile {

/// No valid file is longer.
constexpr qsizetype largestSize = 4 << 20;

QByteArray write(const TargetData& target);

/// Trusts nothing in `bytes`. Throws `BadTarget`.
TargetData read(const QByteArray& bytes);

} // namespace orbicard::tracking::TargetFile
