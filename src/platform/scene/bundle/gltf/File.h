#pragma once

#include "platform/scene/bundle/gltf/Json.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orbicard::gltf {

/// A glTF 2.0 file, binary or text, with checked access to its lists and bytes. It has no way to
/// reach anything but the bytes that it was given. Every operation may throw `BundleError`.
///
/// Reading the file is charged against two limits (see `BundleLimits`): the memory that it takes
/// at once, which is what its decoded contents keep together with what the decodes under way hold,
/// and the work that it takes, which is everything ever charged, added up.
class File {
public:
    class Hold;

    /// Why a charge cannot be made.
    enum class Shortfall { None, Memory, Work };

    explicit File(QByteArray bytes);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    [[nodiscard]] const QJsonObject& json() const { return m_json; }

    /// The entries of a top-level list, such as "nodes".
    [[nodiscard]] std::vector<QJsonObject> all(const char* listName) const;

    /// `reference` as an index that is in range for that list.
    [[nodiscard]] int index(const char* listName, const QJsonValue& reference) const;
    [[nodiscard]] std::optional<int> optionalIndex(const char* listName,
                                                   const QJsonValue& reference) const;
    [[nodiscard]] QJsonObject entry(const char* listName, const QJsonValue& reference) const;

    /// The bytes of a buffer view, decoded where it is compressed, valid as long as the file.
    [[nodiscard]] QByteArrayView view(const QJsonValue& reference) const;
    /// The bytes that a record with "buffer", "byteOffset" and "byteLength" points at, as stored.
    [[nodiscard]] QByteArrayView bytes(const QJsonObject& place) const;

    /// A copy of the bytes of an image or a sound, which has a "bufferView" or a "uri" with data
    /// in it, held by `hold`.
    [[nodiscard]] QByteArray embedded(const QJsonObject& entry, Hold& hold);

    /// Call before decoding what the contents keep: refuses the file, with "it needs too much
    /// memory" or "it takes too long to read", when the charge would pass a limit.
    void spend(qint64 bytes);
    /// Spends for `record`, a part of the description that the contents keep, which so outlives
    /// the file: its share of what the file holds for its description stays spent.
    void spendRecord(const QJsonObject& record);
    /// Counts work that takes no memory, such as reading a picture that is scaled down as it is
    /// read; throws as `spend` does.
    void addWork(qint64 bytes);
    /// What stops `bytes` more from being charged, with `work` more of work that takes no memory,
    /// for a part whose cost is better refused on its own.
    [[nodiscard]] Shortfall shortfallFor(qint64 bytes, qint64 work = 0) const;
    /// What the decoded contents keep, which is all that is spent.
    [[nodiscard]] qint64 decodedBytes() const { return m_spent; }

    /// The bytes that the files being read on any thread are charged for now, held or spent, and
    /// the most since `resetMostCharged`: what reading takes, as the reader reckons it, for tests
    /// and benchmarks to set against what the process really holds.
    [[nodiscard]] static qint64 chargedNow();
    [[nodiscard]] static qint64 mostCharged();
    static void resetMostCharged();

private:
    void readJson(QByteArrayView text);
    void readBuffers(QByteArrayView binaryChunk);
    /// Adds `bytes`, which may be fewer than none, to what is charged at once, and more than none
    /// to the work.
    void charge(qint64 bytes);
    /// Throws the `BundleError` of `shortfall`, if it is one.
    static void refuse(Shortfall shortfall);

    QByteArray m_bytes;
    QJsonObject m_json;
    std::vector<QByteArray> m_buffers;
    /// By buffer view, those that are compressed.
    std::map<int, QByteArray> m_decodedViews;
    qint64 m_spent = 0;
    qint64 m_held = 0;
    qint64 m_work = 0;
    /// What the file itself holds while it is read: its description and decoded buffers.
    std::unique_ptr<Hold> m_ownHold;
};

/// Memory that a decode holds only while it runs, such as a picture's working copies or a
/// compressed mesh's decoder: charged beside what is spent, so that the two must fit in the budget
/// together, and given back when the hold ends. Its work stays counted. Not for use across threads.
class File::Hold {
public:
    explicit Hold(File& file) : m_file(&file) {}
    Hold(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold& operator=(Hold&&) = delete;
    ~Hold() { release(); }

    /// Throws as `spend` does, holding nothing more.
    void add(qint64 bytes);
    /// Of what is held, `bytes` stay spent once the hold ends, for what the decode leaves behind;
    /// any beyond what is held are spent as `spend` spends them.
    void keep(qint64 bytes);
    /// Gives back all that is held now.
    void release();

private:
    File* m_file;
    qint64 m_held = 0;
};

} // namespace orbicard::gltf
