/*
 * Stores a target as a stream of bytes followed by a digest of them, and reads it back. Both
 * directions set up the stream alike and must handle the fields in the same order. Reading checks
 * each value before anything depends on it, and a failed check throws `BadTarget`.
 */
#include "platform/vision/tracking/TargetFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace orbicard::tracking::TargetFile {
namespace {

constexpr quint32 magic = 0x5442524f; // "ORBT"
/// To be raised with every change to the layout or to how features are described.
constexpr quint32 version = 1;
constexpr auto digestKind = QCryptographicHash::Sha1;
// Limits what `read` reserves before it has seen a single feature.
constexpr quint32 mostFeatures = 20'000;

void setUp(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

void require(bool isSound, const char* fault = "the target data is corrupt")
{
    if (!isSound)
        throw BadTarget(fault);
}

template <class T>
T take(QDataStream& in)
{
    T value{};
    in >> value;
    // Checked after every value, so data that ends early throws at the first field it lacks.
    require(in.status() == QDataStream::Ok);
    return value;
}

void readPicture(QDataStream& in, TargetData& target)
{
    const int columns = take<quint16>(in);
    const int rows = take<quint16>(in);
    // Comes before the picture is allocated, so that the sizes in the data cannot ask for more
    // than the longest side squared.
    require(std::min(columns, rows) >= TargetData::shortestSide &&
            std::max(columns, rows) <= TargetData::longestSide);
    target.height = take<float>(in);
    // The stored height may differ from the scaled picture's proportions by rounding, but by less
    // than a tenth: 512 by 256 pixels allow heights between 0.45 and 0.55.
    require(std::abs(target.height * columns / rows - 1) < 0.1);
    target.picture.create(rows, columns, CV_8U);
    require(in.readRawData(target.picture.ptr<char>(), rows * columns) == rows * columns);
}

Feature readFeature(QDataStream& in, double cardHeight)
{
    Feature feature;
    for (std::uint64_t& word : feature.descriptor)
        word = take<quint64>(in);
    for (float& value : feature.position.val)
        value = take<float>(in);
    for (float& value : feature.axes.val)
        value = take<float>(in);
    // Each comparison also fails for what is not a number.
    require(std::abs(feature.position[0]) <= 0.5 &&
            std::abs(feature.position[1]) <= cardHeight / 2);
    // A positive determinant rules out axes that are mirrored or collapsed into a line.
    require(cv::norm(feature.axes) < 1 && cv::determinant(feature.axes) > 1e-8);
    return feature;
}

} // namespace

QByteArray write(const TargetData& target)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setUp(out);
    out << magic << version << target.uid.toUtf8() << target.name.toUtf8();
    out << quint16(target.picture.cols) << quint16(target.picture.rows) << float(target.height);
    // Written as one block, which relies on 8-bit pixels and on rows that lie back to back.
    out.writeRawData(target.picture.ptr<char>(), int(target.picture.total()));
    out << quint32(target.features.size());
    for (const Feature& feature : target.features) {
        for (const quint64 word : feature.descriptor)
            out << word;
        for (const float value : feature.position.val)
            out << value;
        for (const float value : feature.axes.val)
            out << value;
    }
    return bytes + QCryptographicHash::hash(bytes, digestKind);
}

TargetData read(const QByteArray& bytes)
{
    const qsizetype digestSize = QCryptographicHash::hashLength(digestKind);
    // Must precede the chopping, which needs more bytes than the digest has.
    require(bytes.size() > digestSize && bytes.size() <= largestSize, "this is no target data");
    const QByteArray body = bytes.chopped(digestSize);
    QDataStream in(body);
    setUp(in);
    // The magic number and the version are checked before the digest, so that foreign or
    // differently versioned data gets its own message instead of being called corrupt.
    require(take<quint32>(in) == magic, "this is no target data");
    require(take<quint32>(in) == version, "the target data is of another version");
    require(bytes.endsWith(QCryptographicHash::hash(body, digestKind)));

    TargetData target;
    target.uid = QString::fromUtf8(take<QByteArray>(in));
    target.name = QString::fromUtf8(take<QByteArray>(in));
    readPicture(in, target);
    const auto count = take<quint32>(in);
    require(count > 0 && count <= mostFeatures);
    target.features.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        target.features.push_back(readFeature(in, target.height));
    // Bytes left over between the last feature and the digest count as corruption.
    require(in.atEnd());
    return target;
}

} // namespace orbicard::tracking::TargetFile
