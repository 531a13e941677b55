#include "util/Rand.h"

#include "util/detail/ClockReading.h"

#include <QRandomGenerator>

#include <thread>

namespace orbicard::Brisma::inline Utility {

QString Rand::RamTime()
{
    return formatReading(readingNow(), "yyyyMMddHHmmssffff");
}

QString Rand::Number(int Length, bool Sleep)
{
    if (Sleep)
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    auto generator = QRandomGenerator::securelySeeded();
    QString digits = "";
    for (int i = 0; i < Length; ++i)
        digits += QChar(u'0' + generator.bounded(10));
    return digits;
}

} // namespace orbicard::Brisma::inline Utility
