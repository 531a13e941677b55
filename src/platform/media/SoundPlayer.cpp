/*
 * Plays a clip through a Qt media player that is made when the sound first has to be heard.
 * `m_state` holds what the caller asked for, and `driveBackend` brings the backend in line with it
 * and with the process-wide `allPaused`. The backend's notifications come back through `reachEnd`
 * and the error handler, which set the state directly.
 */
#include "platform/media/SoundPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <set>

namespace orbicard {
namespace {

std::set<SoundPlayer*>& livePlayers()
{
    static std::set<SoundPlayer*> players;
    return players;
}

bool allPaused = false;
const ProcessState resetOnRestart([] { SoundPlayer::setAllPaused(false); });

} // namespace

SoundPlayer::SoundPlayer()
{
    livePlayers().insert(this);
}

SoundPlayer::~SoundPlayer()
{
    livePlayers().erase(this);
}

void SoundPlayer::setClip(SoundClipPtr clip)
{
    m_state = State::Stopped;
    // The backend goes before the temporary file that it plays from.
    m_backend.reset();
    m_source.reset();
    m_clip = std::move(clip);
}

void SoundPlayer::play()
{
    if (!m_clip)
        return;
    // A playing sound starts over, which takes a stop first; a paused one skips this and goes on
    // from where it is.
    if (m_state == State::Playing)
        stop();
    enter(State::Playing);
}

void SoundPlayer::pause()
{
    if (m_state == State::Playing)
        enter(State::Paused);
}

void SoundPlayer::stop()
{
    if (m_state != State::Stopped)
        enter(State::Stopped);
}

Seconds SoundPlayer::position() const
{
    // A sound that ended or failed is Stopped while its backend may still stand elsewhere, so the
    // backend is not asked then.
    const bool hasBegun = m_backend && m_state != State::Stopped;
    return std::chrono::milliseconds(hasBegun ? m_backend->position() : 0);
}

void SoundPlayer::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_backend)
        m_backend->audioOutput()->setVolume(m_volume);
}

void SoundPlayer::setAllPaused(bool paused)
{
    if (std::exchange(allPaused, paused) == paused)
        return;
    for (SoundPlayer* player : livePlayers()) {
        // Only playing sounds are driven. Their state stays Playing while they are held, which is
        // how the release finds them again; sounds that were paused one by one stay paused.
        if (player->isPlaying())
            player->driveBackend();
    }
}

bool SoundPlayer::areAllPaused()
{
    return allPaused;
}

void SoundPlayer::enter(State state)
{
    // The guard times from the beginning of the sound, so going on from Paused must not restart
    // it.
    if (std::exchange(m_state, state) == State::Stopped)
        m_endGuard.start();
    driveBackend();
}

void SoundPlayer::driveBackend()
{
    // While all are paused, a new sound gets no backend yet; the release opens it.
    if (isPlaying() && !allPaused) {
        if (!m_backend)
            openBackend();
        m_backend->play();
    } else if (m_backend && m_state == State::Stopped) {
        m_backend->stop();
    } else if (m_backend) {
        m_backend->pause();
    }
}

void SoundPlayer::openBackend()
{
    // Fed from memory, Qt's GStreamer backend cannot replay a sound or report its end reliably.
    // If the file cannot be written, the backend reports that like any other failure.
    m_source = std::make_unique<QTemporaryFile>();
    if (m_source->open())
        m_source->write(m_clip->bytes());
    // Closing flushes the bytes to disk for the backend to read by name. The file itself lasts as
    // long as `m_source`.
    m_source->close();

    m_backend = makeMediaPlayer();
    QMediaPlayer* backend = m_backend.get();
    backend->audioOutput()->setVolume(m_volume);
    // Queued, because the backend cannot be steered from inside its own notifications.
    QObject::connect(
        backend, &QMediaPlayer::mediaStatusChanged, backend,
        [this, backend] {
            if (backend->mediaStatus() == QMediaPlayer::EndOfMedia)
                reachEnd();
        },
        Qt::QueuedConnection);
    QObject::connect(backend, &QMediaPlayer::errorOccurred, backend, [this, backend] {
        Log::error("Cannot play a sound: " + backend->errorString());
        m_state = State::Stopped;
    });
    backend->setSource(QUrl::fromLocalFile(m_source->fileName()));
}

void SoundPlayer::reachEnd()
{
    // Looping is tested first, so the ends of a loop do not use up the guard's tries.
    if (m_isLooping || m_endGuard.isFalseEnd(std::chrono::milliseconds(m_backend->duration())))
        driveBackend();
    else
        m_state = State::Stopped;
}

} // namespace orbicard
