/*
 * Plays a video file and publishes its pictures as images on the main thread. `open` checks the
 * file and builds a `Playback`; from then on each frame goes from the sink's thread to
 * `convertNewest`, through a worker that converts it, and to `show`. One conversion runs at a
 * time, and frames that arrive meanwhile replace each other in the sink. `setPath` discards the
 * whole `Playback`, and with it any failure.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Workers.h"
#include "platform/media/FrameConversion.h"
#include "platform/media/FrameSink.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/Mp4File.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace orbicard {

struct VideoPlayer::Playback : Tracked {
    explicit Playback(VideoPlayer& owner)
        : sink([notify = Callback<>(this, [&owner] { owner.convertNewest(); })] {
              postToMain(notify);
          })
    {
    }

    // Declared before the backend and so destroyed after it, since a sink must outlive its player.
    FrameSink sink;
    std::unique_ptr<QMediaPlayer> backend;
    /// Hears the backend's signals. It goes first: the backend still signals while it is destroyed.
    QObject listener;
    // Set from handing a frame to a worker until `show` has its image.
    bool isConverting = false;
    // Never cleared: later calls of `open` return false without trying the file again.
    bool hasFailed = false;
    FalseEndGuard endGuard;
    /// Paused part of the way through, rather than at the beginning.
    bool isHeld = false;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setPath(const QString& path)
{
    m_playback.reset();
    m_frame = {};
    m_isPlaying = false;
    m_path = path;
}

void VideoPlayer::prepare()
{
    // Does nothing once there is a playback, so it cannot pause a video that is playing.
    if (!m_playback && open())
        m_playback->backend->pause();
}

void VideoPlayer::play()
{
    if (m_isPlaying || !open())
        return;
    m_isPlaying = true;
    // Going on after a pause keeps the guard's clock running; a start from the beginning resets
    // it.
    if (!std::exchange(m_playback->isHeld, false))
        m_playback->endGuard.start();
    m_playback->backend->play();
}

void VideoPlayer::pause()
{
    // `m_isPlaying` is set only after `open` has succeeded, so past this line there is a backend
    // to pause.
    if (!std::exchange(m_isPlaying, false))
        return;
    m_playback->isHeld = true;
    m_playback->backend->pause();
}

void VideoPlayer::stop()
{
    m_isPlaying = false;
    // A file that `mp4Fault` refused leaves a playback without a backend.
    if (m_playback && m_playback->backend) {
        m_playback->isHeld = false;
        m_playback->backend->stop();
    }
}

bool VideoPlayer::open()
{
    if (m_playback)
        return !m_playback->hasFailed;
    // Made before the file is checked, because `fail` records the failure in it.
    m_playback = std::make_unique<Playback>(*this);
    if (const QString fault = mp4Fault(m_path); !fault.isEmpty()) {
        fail(fault);
        return false;
    }

    m_playback->backend = makeMediaPlayer();
    QMediaPlayer* backend = m_playback->backend.get();
    QObject* listener = &m_playback->listener;
    QObject::connect(backend, &QMediaPlayer::errorOccurred, listener,
                     [this, backend] { fail(backend->errorString()); });
    // Queued, because the backend cannot be steered from inside its own notifications.
    QObject::connect(
        backend, &QMediaPlayer::mediaStatusChanged, listener, [this] { followStatus(); },
        Qt::QueuedConnection);
    backend->setVideoSink(m_playback->sink.input());
    // Comes after the connections and the sink, so that nothing the backend reports while loading
    // is missed. An error may already have called `fail` by the time this returns, hence the test
    // below.
    backend->setSource(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
    return !m_playback->hasFailed;
}

void VideoPlayer::convertNewest()
{
    // The frame stays in the sink, and `show` calls here again when the current conversion is
    // done.
    if (m_playback->isConverting)
        return;
    const QVideoFrame frame = m_playback->sink.take();
    if (!frame.isValid())
        return;
    m_playback->isConverting = true;
    const Callback<const QImage&> deliver(m_playback.get(),
                                          [this](const QImage& image) { show(image); });
    Workers::start(
        [frame, deliver] { postToMain([deliver, image = toRgbImage(frame)] { deliver(image); }); });
}

void VideoPlayer::show(const QImage& frame)
{
    // Done for a null image too, or one unreadable frame would block all later ones.
    m_playback->isConverting = false;
    convertNewest();
    if (frame.isNull())
        return;

    const bool isFirst = !isPrepared();
    // A listener of `frameChanged` may call `setPath` and so destroy this playback; `prepared`
    // must not be raised for it then.
    const Weak<Playback> playback = m_playback.get();
    m_frame = frame;
    frameChanged.raise();
    if (isFirst && playback)
        prepared.raise();
}

void VideoPlayer::followStatus()
{
    QMediaPlayer& backend = *m_playback->backend;
    if (backend.mediaStatus() == QMediaPlayer::LoadedMedia && !backend.hasVideo()) {
        fail("it has no pictures");
        backend.stop();
    } else if (backend.mediaStatus() == QMediaPlayer::EndOfMedia) {
        if (m_isPlaying &&
            m_playback->endGuard.isFalseEnd(std::chrono::milliseconds(backend.duration()))) {
            backend.play();
            return;
        }
        // The end can be reported while the last frame still waits in the sink. Fetching it first
        // keeps a very short video from being taken for one without pictures.
        convertNewest();
        if (!isPrepared() && !m_playback->isConverting)
            fail("none of its pictures can be decoded");
        // `fail` has cleared `m_isPlaying`, so a looping video that cannot be decoded does not
        // start again.
        m_isPlaying = m_isPlaying && m_isLooping;
        if (m_isPlaying) {
            m_playback->endGuard.start();
            backend.play();
        }
    }
}

void VideoPlayer::fail(const QString& reason)
{
    m_isPlaying = false;
    if (std::exchange(m_playback->hasFailed, true))
        return;
    const QString text = QString("Cannot play the video %1: %2").arg(m_path, reason);
    Log::error(text);
    // Posted rather than raised here, because `fail` also runs inside `open`, which still uses the
    // playback that a listener could discard through `setPath`.
    postToMain({m_playback.get(), [this, text] { failed.raise(text); }});
}

} // namespace orbicard
