#pragma once

#include "platform/core/Log.h"

#include <exception>
#include <utility>

namespace orbicard {

/// Calls a user's handler on behalf of a queue that others wait in. The handler is copied, because
/// it may replace itself, and what it throws is logged, because the queue must move on.
template <class Handler, class... Args>
void callHandler(Handler handler, Args&&... args)
{
    try {
        handler(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

} // namespace orbicard
