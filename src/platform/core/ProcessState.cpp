#include "platform/core/ProcessState.h"

#include <vector>

namespace orbicard {
namespace {

std::vector<void (*)()>& resets()
{
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

ProcessState::ProcessState(void (*reset)())
{
    resets().push_back(reset);
}

void ProcessState::resetAll()
{
    for (const auto reset : resets())
        reset();
}

} // namespace orbicard
