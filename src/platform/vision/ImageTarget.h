#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QImage;

namespace orbicard {

namespace tracking {
struct TargetData;
}

/// A card that can be recognised and tracked: its identity, picture and features.
/// Immutable, so copies are cheap and any thread may use one. Where a factory fails, it gives none
/// and puts the reason in `error`.
class ImageTarget {
public:
    /// Extracts the features, which takes tens of milliseconds: keep it off the main thread.
    /// Fails for a picture with too little detail to track.
    static std::optional<ImageTarget> fromPicture(const QString& uid, const QString& name,
                                                  const QImage& picture, QString* error = nullptr);

    /// Reads what `toBytes` or `save` wrote, without extracting features again. Fails for data that
    /// is cut, corrupt or of another version.
    static std::optional<ImageTarget> fromBytes(const QByteArray& bytes, QString* error = nullptr);
    static std::optional<ImageTarget> load(const QString& path, QString* error = nullptr);

    [[nodiscard]] QByteArray toBytes() const;
    /// Writes the whole target-data file or nothing.
    [[nodiscard]] bool save(const QString& path) const;

    [[nodiscard]] const QString& uid() const;
    [[nodiscard]] const QString& name() const;
    /// The card's height where its width is 1.
    [[nodiscard]] double height() const;

    /// For the tracker's own use.
    [[nodiscard]] const tracking::TargetData& data() const { return *m_data; }

    /// Whether both are copies of one target.
    bool operator==(const ImageTarget&) const = default;

private:
    explicit ImageTarget(tracking::TargetData data);

    std::shared_ptr<const tracking::TargetData> m_data;
};

} // namespace orbicard
