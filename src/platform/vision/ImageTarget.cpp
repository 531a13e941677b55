/*
 * Makes targets from a picture or from bytes and writes them back. The tracking code reports bad
 * input by throwing `BadTarget`, which the factories turn into an empty optional and a reason.
 * `load` goes through `fromBytes` and `save` through `toBytes`, so files and byte arrays share one
 * format.
 */
#include "platform/vision/ImageTarget.h"

#include "platform/core/Files.h"
#include "platform/vision/tracking/Pyramid.h"
#include "platform/vision/tracking/TargetFile.h"

#include <QFile>

namespace orbicard {

using namespace tracking;

namespace {

// Its result converts to any empty optional, so a factory can report and return in one statement.
// With a null `error` the reason is dropped.
std::nullopt_t fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

// The last point at which the data can change: from here on it is shared as const.
ImageTarget::ImageTarget(TargetData data) : m_data(std::make_shared<TargetData>(std::move(data))) {}

std::optional<ImageTarget> ImageTarget::fromPicture(const QString& uid, const QString& name,
                                                    const QImage& picture, QString* error)
{
    try {
        TargetData data = TargetData::fromPicture(greyPixels(picture));
        data.uid = uid;
        data.name = name;
        return ImageTarget(std::move(data));
    } catch (const BadTarget& fault) {
        return fail(error, fault.what());
    }
}

std::optional<ImageTarget> ImageTarget::fromBytes(const QByteArray& bytes, QString* error)
{
    try {
        return ImageTarget(TargetFile::read(bytes));
    } catch (const BadTarget& fault) {
        return fail(error, fault.what());
    }
}

std::optional<ImageTarget> ImageTarget::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    // One byte beyond the limit tells an oversized file from one of exactly the largest size,
    // without reading all of it.
    return fromBytes(file.read(TargetFile::largestSize + 1), error);
}

QByteArray ImageTarget::toBytes() const
{
    return TargetFile::write(*m_data);
}

bool ImageTarget::save(const QString& path) const
{
    return Files::writeAtomically(path, toBytes());
}

const QString& ImageTarget::uid() const
{
    return m_data->uid;
}

const QString& ImageTarget::name() const
{
    return m_data->name;
}

double ImageTarget::height() const
{
    return m_data->height;
}

} // namespace orbicard
