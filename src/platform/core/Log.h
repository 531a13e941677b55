#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace orbicard {

/// The platform's log: lines go to standard error, with control characters shown escaped, and the
/// latest are kept as written for the on-screen log window. Any thread may write and read.
class Log {
public:
    enum class Level { Info, Warning, Error };

    struct Line {
        Level level;
        QString text;
        /// Name of the object that the line is about; mostly empty.
        QString context;
    };

    static constexpr std::size_t linesKept = 1000;

    static void info(const QString& text) { write({Level::Info, text, {}}); }
    static void warning(const QString& text) { write({Level::Warning, text, {}}); }
    static void error(const QString& text) { write({Level::Error, text, {}}); }
    static void write(Line line);

    /// The kept lines, oldest first.
    [[nodiscard]] static std::vector<Line> recent();
    static void clear();

    /// Changes whenever `recent` does, so a viewer can poll cheaply.
    [[nodiscard]] static std::uint64_t revision();

    /// Whether lines also go to standard error, as they do at first.
    static void setEcho(bool on);
};

} // namespace orbicard
