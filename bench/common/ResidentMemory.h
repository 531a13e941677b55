#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace orbicard {

/// How much of this process is in memory now.
inline double residentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The most that this process has had in memory since `resetPeak`, in megabytes as
/// `residentMegabytes` counts them, so that the two can be subtracted.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives it in kibibytes ("kB").
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) * 1024 / 1e6;
    }
    return 0;
}

/// Makes the peak what the process holds now.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace orbicard
