#pragma once

#include "webcache/CacheInfo.h"

#include <QHash>

#include <optional>
#include <vector>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// One entry of the disk tier's index.
struct DiskCacheFileInfo {
    /// Also the name of the body's file.
    QString key;
    /// The Unix second of the last use.
    qint32 utime = 0;
    /// Bytes of the body.
    qint64 size = 0;
    CacheInfoPtr cacheinfo = std::make_shared<CacheInfo>();
    /// CRC-32 of the body, which tells a whole body from one that a power cut left with the right
    /// size but other bytes. None for an entry that an earlier build wrote.
    std::optional<quint32> crc32;

    [[nodiscard]] bool Locked() const { return cacheinfo->locked(); }
    void setLocked(bool locked) { cacheinfo->setLocked(locked); }
};

/// The disk tier's index, as kept in "caches.json": a list of entries that is also found by key.
class DiskCacheInfo {
public:
    using Entry = std::shared_ptr<DiskCacheFileInfo>;

    /// A decimal number, and so safe to use as a file name.
    [[nodiscard]] static bool isKey(QStringView text);

    /// None when the text is no index, repeats a key or holds one that is no key.
    [[nodiscard]] static std::optional<DiskCacheInfo> fromJson(const QByteArray& json);
    [[nodiscard]] QByteArray toJson() const;

    /// In the order in which they were added.
    [[nodiscard]] const std::vector<Entry>& files() const { return m_list; }
    [[nodiscard]] Entry find(const QString& key) const { return _files.value(key); }

    /// The key must be new.
    void add(DiskCacheFileInfo entry);
    void remove(const std::vector<Entry>& entries);

private:
    std::vector<Entry> m_list;
    QHash<QString, Entry> _files;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
