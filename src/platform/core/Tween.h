#pragma once

#include "platform/core/Routine.h"

namespace orbicard {

enum class Ease { Linear, OutQuad };

/// Calls `apply` once a frame with a value that goes from 0 to exactly 1 over `duration`.
Routine tween(Seconds duration, Ease ease, std::function<void(float)> apply);

} // namespace orbicard
