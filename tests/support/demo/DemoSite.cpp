/*
 * Fills a temporary content folder with files and generated pictures, and makes the options that
 * point a demo service at it. The service hands its SMS codes to a callback, which stores them by
 * phone under the mutex that `smsCode` also takes.
 */
#include "support/demo/DemoSite.h"

#include "platform/core/Files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>

namespace orbicard::demo {

void DemoSite::write(const QString& name, const QByteArray& bytes) const
{
    if (!Files::writeAtomically(path(name), bytes))
        throw DemoError("cannot write " + path(name));
}

void DemoSite::writePicture(const QString& name, int seed, QSize size) const
{
    QBuffer encoded;
    picture(seed, size).save(&encoded, qPrintable(QFileInfo(name).suffix()));
    write(name, encoded.data());
}

QImage DemoSite::picture(int seed, QSize size)
{
    constexpr int shapeCount = 400;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Shapes are placed in a unit square, so a seed gives the same composition at every size.
    painter.scale(size.width(), size.height());
    QRandomGenerator random(seed);
    for (int i = 0; i < shapeCount; ++i) {
        const QPointF corner{random.bounded(1.0), random.bounded(1.0)};
        // Braced lists are evaluated from left to right, so the random numbers are drawn in a
        // fixed order and a seed repeats its picture. Each corner lies within 0.1 of the first,
        // both ways.
        const auto nearby = [&] {
            return corner + QPointF{random.bounded(0.2) - 0.1, random.bounded(0.2) - 0.1};
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawPolygon(QPolygonF({corner, nearby(), nearby(), nearby()}));
    }
    return picture;
}

DemoService::Options DemoSite::options()
{
    return {.contentFolder = path(),
            .stateFolder = stateFolder(),
            .onSmsCode = [this](const QString& phone, const QString& code) {
                const std::scoped_lock lock(m_mutex);
                m_codes[phone] = code;
            }};
}

QString DemoSite::smsCode(const QString& phone) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_codes.find(phone);
    return found == m_codes.end() ? QString() : found->second;
}

} // namespace orbicard::demo
