/*
 * Polls the log once a frame and rebuilds the list on screen only when the log's revision has
 * moved. The recent lines are filtered through the same function that later gives each row its
 * kind, so a line without a kind takes no row.
 */
#include "samples/SelfTestView.h"

#include "platform/core/Log.h"
#include "platform/ui/List.h"
#include "samples/SampleUi.h"

namespace orbicard::samples {
namespace {

/// How the package draws a line; empty for one that is left out.
QString kindOf(const Log::Line& line)
{
    // The level is tested before the text, so a failed "done:" line appears as an error and not as
    // an answer.
    if (line.level == Log::Level::Error)
        return "error";
    if (line.text.startsWith("test"))
        return "heading";
    if (line.text.startsWith("statistic"))
        return "summary";
    return line.text.startsWith("done:") || line.text.startsWith("thumbnail") ? "answer" : "";
}

} // namespace

void SelfTestView::onFirstFrame()
{
    buildScreen(m_window, "SelfTest");
    m_window.show();
}

void SelfTestView::onFrame()
{
    if (std::exchange(m_shownRevision, Log::revision()) == Log::revision())
        return;
    std::vector<Log::Line> lines = Log::recent();
    std::erase_if(lines, [](const Log::Line& line) { return kindOf(line).isEmpty(); });

    auto& list = m_window.child<List>("lines");
    // The renderer owns a copy of the lines, because the local vector is gone once this method
    // returns.
    list.setRenderer([lines](int index, Button& item) {
        item.setField("kind", kindOf(lines.at(index)));
        item.setText(lines.at(index).text.simplified());
    });
    list.setCount(static_cast<int>(lines.size()));
}

} // namespace orbicard::samples
