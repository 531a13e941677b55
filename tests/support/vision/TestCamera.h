#pragma once

#include "platform/vision/VisionRig.h"
#include "support/vision/Studio.h"

namespace orbicard {

/// A camera that sees what the test holds in front of it. While it is open and has been shown
/// something, it delivers that on every step of the loop.
///
///     addVisionRig(object, settingsFor({camera}));
///     camera->showCard(cardArt(1));
class TestCamera : public CameraFeed {
public:
    void show(QImage picture) { m_picture = std::move(picture); }
    void showCard(const QImage& card, const CardPlace& place = {});
    /// Shows an empty table.
    void hideCard();
    /// Stops delivering, which also spares a test that lets minutes pass the tracker's work.
    void freeze() { m_picture = {}; }
    void fail(QString reason) { m_failure = std::move(reason); }

    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] int timesOpened() const { return m_timesOpened; }
    [[nodiscard]] bool isTorchOn() const { return m_isTorchOn; }

    void open() override;
    void close() override { m_isOpen = m_isTorchOn = false; }
    std::optional<CameraFrame> takeFrame() override;
    [[nodiscard]] QString failure() const override { return m_failure; }
    void setTorch(bool on) override { m_isTorchOn = on; }

private:
    QImage m_picture;
    QString m_failure;
    int m_timesOpened = 0;
    bool m_isOpen = false;
    bool m_isTorchOn = false;
};

/// Settings for a rig that has these cameras and tracks synchronously.
[[nodiscard]] VisionSettings settingsFor(CameraFeeds cameras, RecognitionSettings recognition = {});

/// The body of the recognition service's answer when it has found this card.
[[nodiscard]] QByteArray foundAnswer(const QString& uid, const QString& name, const QImage& card);

} // namespace orbicard
