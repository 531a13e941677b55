/*
 * Feeds sessions, pages and events to the analytics and reads the resulting file back, one JSON
 * record to a line. The records must respect the session, the pause and the size limit, and must
 * survive a crash.
 */
#include "platform/core/Files.h"
#include "platform/device/LocalAnalytics.h"
#include "support/LoopFixture.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace orbicard {
namespace {

using testing::ElementsAre;

class LocalAnalyticsTest : public LoopFixture {
protected:
    /// Each record's values but its time, in the order of their keys.
    QStringList records() const
    {
        QStringList all;
        // Reads the current file alone, not the older one ending in ".1".
        for (const QByteArray& line : Files::read(path).value().trimmed().split('\n')) {
            QVariantMap record = QJsonDocument::fromJson(line).object().toVariantMap();
            record.remove("time");
            all << QVariant(record.values()).toStringList().join(' ');
        }
        return all;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("analytics.jsonl");
    // Needs `path`, and so must be declared after it. Neither file may grow beyond 1000 bytes.
    LocalAnalytics analytics{path, 1000};
};

TEST_F(LocalAnalyticsTest, ReportsOnlyWithinASessionAndInTheBackgroundOnlyWhenAllowed)
{
    analytics.event("too", "early");
    analytics.stopSession();
    analytics.startSession("ID", "渠道");
    analytics.beginPage("图录");
    analytics.setPaused(true);
    analytics.event("not", "allowed");
    // Still paused, but from here on events are recorded again.
    analytics.setBackgroundReporting(true);
    analytics.event("图详_收藏", "收藏");
    analytics.endPage("图录");
    analytics.stopSession();
    analytics.event("too", "late");

    EXPECT_THAT(records(), ElementsAre("ID 渠道 sessionStart", "图录 pageBegin",
                                       "图详_收藏 收藏 event", "图录 pageEnd", "sessionStop"));
}

TEST_F(LocalAnalyticsTest, TheFilesStayWithinTheirLimitAndKeepTheLatest)
{
    analytics.startSession("ID", "channel");
    for (int i = 0; i < 200; ++i)
        analytics.event("tap", QString::number(i));

    // 200 records in 1000 bytes would leave 5 bytes for each, so older ones have to give way.
    EXPECT_LE(QFileInfo(path).size(), 1000);
    EXPECT_LE(QFileInfo(path + ".1").size(), 1000);
    EXPECT_EQ(records().last(), "tap 199 event");
}

TEST_F(LocalAnalyticsTest, AnExceptionThatEndsTheAppIsReported)
{
    analytics.startSession("ID", "channel");
    analytics.setExceptionReporting(true);
    const auto crash = [] {
        try {
            throw std::runtime_error("boom");
        } catch (...) {
            // Called inside the handler, so that "boom" is still the current exception when the
            // process ends.
            std::terminate();
        }
    };
    EXPECT_DEATH(crash(), "");
    // The crash happened in the death test's child process; its record is read from the file both
    // share.
    EXPECT_EQ(records().last(), "boom exception");
}

} // namespace
} // namespace orbicard
