/*
 * Runs the loop until the cache or the server reaches a wanted state, and works out the keys and
 * file paths by which tests look into the cache.
 */
#include "support/webcache/CacheFixture.h"

#include <QBuffer>

namespace orbicard {

QByteArray pictureFile(QColor colour, QSize size, const char* format)
{
    // An opaque colour gives a file without an alpha channel.
    QImage picture(size, colour.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

std::ostream& operator<<(std::ostream& out, const Completion& completion)
{
    return out << (completion.success ? "success " : "failure ") << completion.status << " from "
               << nameOf(completion.source).toStdString() << ": " << completion.text.toStdString();
}

void CacheFixture::settle()
{
    // A time-out ends just this function, not the test that called it.
    ASSERT_TRUE(runUntil([] { return cacher().isIdle(); }));
}

void CacheFixture::awaitRequests(int count)
{
    // Counts from the server's start, so earlier requests are included, also those before a
    // `restart`.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() >= count; }));
}

void CacheFixture::restart()
{
    scene.emplace();
}

QString CacheFixture::keyOf(const QString& path) const
{
    return Request::GetKey(server.url(path), "GET");
}

QString CacheFixture::cacheFile(const QString& name) const
{
    return device.dataFolder() + "/caches/" + name;
}

} // namespace orbicard
