#pragma once

#include <QString>

namespace orbicard::Brisma::inline Utility {

/// Random digits and time stamps for names and request codes; not for secrets. Any thread.
class Rand {
public:
    /// The local time as "yyyyMMddHHmmssffff".
    static QString RamTime();

    /// `Length` uniform decimal digits, after a pause of 3 ms when `Sleep` is set.
    static QString Number(int Length, bool Sleep = false);
};

} // namespace orbicard::Brisma::inline Utility
