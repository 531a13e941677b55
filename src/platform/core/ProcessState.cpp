/*
 * Collects reset functions as `ProcessState` objects are constructed, and runs them in that order
 * on `resetAll`.
 */
#include "platform/core/ProcessState.h"

#include <vector>

namespace orbicard {
namespace {

std::vector<std::function<void()>>& resets()
{
    // Built on first use, so static initialisers in other files can register in any order.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

ProcessState::ProcessState(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void ProcessState::resetAll()
{
    for (const auto& reset : resets())
        reset();
}

} // namespace orbicard
