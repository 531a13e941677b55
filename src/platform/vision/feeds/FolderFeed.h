#pragma once

#include "platform/core/Clock.h"
#include "platform/vision/CameraFeed.h"

namespace orbicard {

/// Plays a folder's pictures as a camera: 30 a second of frame time, in name order, looped.
class FolderFeed : public CameraFeed {
public:
    explicit FolderFeed(QString folder) : m_folder(std::move(folder)) {}

    void open() override;
    void close() override { m_paths.clear(); }
    std::optional<CameraFrame> takeFrame() override;
    [[nodiscard]] QString failure() const override;

private:
    QString m_folder;
    QStringList m_paths;
    Seconds m_start{};
    std::optional<qsizetype> m_lastTaken;
};

} // namespace orbicard
