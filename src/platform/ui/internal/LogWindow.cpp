/*
 * Polls the log on a repeating timer and rewrites one text item with the newest lines. refresh()
 * does all the work, once directly from the constructor and then every 0.2 seconds, and returns
 * early while the log's revision is unchanged.
 */
#include "platform/ui/internal/LogWindow.h"

#include "platform/core/Log.h"
#include "platform/core/Timers.h"
#include "platform/ui/UiPackages.h"
#include "platform/ui/Widget.h"

#include <QQuickItem>

namespace orbicard {
namespace {

constexpr std::size_t linesShown = 30;
constexpr qsizetype longestLine = 300;
constexpr Seconds refreshInterval = 0.2s;

Widget& createView(UiPackages& packages, QQuickItem& layer)
{
    packages.load("Platform");
    return packages.create("ui://Platform/LogWindow", layer);
}

QString markupOf(const Log::Line& line)
{
    QString text = line.text.left(longestLine);
    if (line.level == Log::Level::Info)
        return text;
    return QString("[color=%1]%2[/color]")
        .arg(line.level == Log::Level::Error ? "#FF8A75" : "#FFD479", text);
}

} // namespace

LogWindow::LogWindow(UiPackages& packages, QQuickItem& layer) : m_view(createView(packages, layer))
{
    refresh();
    Timers::every(refreshInterval, {this, &LogWindow::refresh});
}

LogWindow::~LogWindow()
{
    delete &m_view.item();
}

void LogWindow::refresh()
{
    // The stored revision starts out empty, so the first call draws even at revision 0.
    if (const std::uint64_t revision = Log::revision();
        std::exchange(m_revision, revision) == revision)
        return;
    const std::vector<Log::Line> lines = Log::recent();
    QStringList shown;
    // Taking the smaller count keeps the unsigned subtraction from wrapping: 45 lines start at
    // index 15, 10 lines at 0.
    for (std::size_t i = lines.size() - std::min(lines.size(), linesShown); i < lines.size(); ++i)
        shown += markupOf(lines[i]);
    m_view.child("lines").setText(shown.join('\n'));
}

} // namespace orbicard
