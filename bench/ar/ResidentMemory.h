#pragma once

#include <unistd.h>

#include <fstream>

namespace orbicard {

/// How much of this process is in memory now.
inline double residentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace orbicard
