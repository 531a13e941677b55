/*
 * Reports one tier's collection as a single log line, which is built only while ShowDebugInfo is
 * on.
 */
#include "webcache/Collection.h"

#include "platform/core/Log.h"
#include "webcache/CacherSettings.h"
#include "webcache/Utils.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

void logCollection(const QString& tier, qint64 before, qint64 after)
{
    if (!CacherSettings::ShowDebugInfo)
        return;
    // The first figure is what was freed: 20M before and 12M after give 8M of 20M, left 12M.
    Log::info(QString("%1:collect %2M of %3M, left %4")
                  .arg(tier)
                  .arg(Utils::ByteToM(before - after))
                  .arg(Utils::ByteToM(before))
                  .arg(Utils::ByteToM(after)));
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
