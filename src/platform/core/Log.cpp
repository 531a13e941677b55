#include "platform/core/Log.h"

#include "platform/core/TerminalText.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace orbicard {
namespace {

struct Book {
    std::mutex mutex;
    std::deque<Log::Line> lines;
    std::atomic<std::uint64_t> revision = 0;
    std::atomic<bool> echoes = true;
};

Book& book()
{
    // Never destroyed: a background thread may still log while the process exits.
    static auto* const instance = new Book;
    return *instance;
}

void echo(const Log::Line& line)
{
    const char* const level = line.level == Log::Level::Error     ? "error: "
                              : line.level == Log::Level::Warning ? "warning: "
                                                                  : "";
    const QString text = line.context.isEmpty() ? line.text : line.text + " [" + line.context + "]";
    // A line may quote a server or a file, which must not act on the terminal nor seem to end
    // the line there; the kept lines are shown as they are.
    std::fprintf(stderr, "%s%s\n", level, qUtf8Printable(terminalText(text)));
}

} // namespace

void Log::write(Line line)
{
    if (book().echoes)
        echo(line);
    const std::scoped_lock lock(book().mutex);
    if (book().lines.size() == linesKept)
        book().lines.pop_front();
    book().lines.push_back(std::move(line));
    ++book().revision;
}

std::vector<Log::Line> Log::recent()
{
    const std::scoped_lock lock(book().mutex);
    return {book().lines.begin(), book().lines.end()};
}

void Log::clear()
{
    const std::scoped_lock lock(book().mutex);
    book().lines.clear();
    ++book().revision;
}

std::uint64_t Log::revision()
{
    return book().revision;
}

void Log::setEcho(bool on)
{
    book().echoes = on;
}

} // namespace orbicard
