/*
 * Turns the bytes of a glTF file into shared, constant contents from which objects can be made
 * repeatedly. `load` and `parseTelling` pass through `told`, which reports failures and lost
 * pictures on the terminal, while `read`, `parse` and `builtIn` go without it and only throw. All
 * of these end in `parse`, which fills the contents list by list.
 */
#include "platform/scene/bundle/Bundle.h"

#include "platform/core/Files.h"
#include "platform/core/TerminalText.h"
#include "platform/core/Workers.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/Instantiation.h"
#include "platform/scene/bundle/PlainModel.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <QFileInfo>
#include <QPromise>

#include <cstdio>

namespace orbicard {
namespace {

QByteArray readFile(const QString& path)
{
    // Checked before the bytes are taken into memory. `QFileInfo` gives size 0 for a missing file,
    // which passes here and is left to the read below.
    if (QFileInfo(path).size() > BundleLimits::fileBytes)
        throw BundleError("the file is too large");
    auto bytes = Files::read(path);
    if (!bytes)
        throw BundleError("cannot read " + path.toStdString());
    return *bytes;
}

/// Straight to the terminal, as a model that is not shown, or shown in part, must never be silent.
/// The line holds the file's name and may quote the file, so nothing in it may act on the terminal.
void tell(const QString& line)
{
    std::fprintf(stderr, "orbicard: %s\n", qUtf8Printable(terminalText(line)));
}

QString reasonOf(const std::exception_ptr& failure)
{
    // The order of the handlers matters: a `BundleError` is a `std::exception` too, and its
    // `what()` would put "Cannot load the bundle: " before the reason.
    try {
        std::rethrow_exception(failure);
    } catch (const BundleError& error) {
        return QString::fromStdString(error.reason());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "it cannot be read";
    }
}

} // namespace

Bundle::Bundle(BundleContents contents)
    : m_contents(std::make_shared<BundleContents>(std::move(contents)))
{
}

QFuture<Bundle> Bundle::load(const QString& path)
{
    const auto promise = std::make_shared<QPromise<Bundle>>();
    promise->start();
    QFuture<Bundle> future = promise->future();
    // `path` is captured by value, as the caller's string may be gone when the worker runs. An
    // exception from the reading is stored in the future instead of leaving the task.
    Workers::start([promise, path] {
        try {
            promise->addResult(told(QFileInfo(path).fileName(), [&] { return read(path); }));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

Bundle Bundle::parseTelling(const QByteArray& bytes, const QString& name)
{
    return told(name, [&] { return parse(bytes); });
}

Bundle Bundle::told(const QString& name, const std::function<Bundle()>& reading)
{
    try {
        Bundle bundle = reading();
        for (const LostPicture& lost : bundle.lostPictures()) {
            tell(QString("%1 is drawn without its picture %2: %3")
                     .arg(name)
                     .arg(lost.image)
                     .arg(QString::fromStdString(lost.reason)));
        }
        return bundle;
    } catch (...) {
        tell(QString("cannot show %1: %2").arg(name, reasonOf(std::current_exception())));
        // Rethrows the same exception, so callers still see its own type.
        throw;
    }
}

Bundle Bundle::read(const QString& path)
{
    return parse(readFile(path));
}

Bundle Bundle::parse(const QByteArray& bytes)
{
    gltf::File file(bytes);
    BundleContents contents;
    // The order matters: materials are read against the images, motions against the meshes, and
    // nodes against the contents gathered so far.
    contents.images = gltf::readImages(file, contents.lostPictures);
    contents.sounds = gltf::readSounds(file);
    contents.materials = gltf::readMaterials(file, contents.images);
    contents.meshes = gltf::readMeshes(file);
    contents.skins = gltf::readSkins(file);
    contents.motions = gltf::readMotions(file, contents.meshes);
    contents.nodes = gltf::readNodes(file, contents);
    contents.decodedBytes = file.decodedBytes();

    const std::vector<int> tops = gltf::readScene(file, contents.nodes);
    if (gltf::isStructured(file)) {
        contents.root = tops[0];
    } else {
        // Charged before the wrapping begins, in step with the node count: 100 nodes add 100 times
        // `wrappingBytesPerNode()`. `file.decodedBytes()` was read above, so its figure leaves
        // this out.
        gltf::File::Hold wrapping(file);
        wrapping.add(std::ssize(contents.nodes) * wrappingBytesPerNode());
        contents.root = wrapPlainModel(contents, tops);
    }
    return Bundle(std::move(contents));
}

Bundle Bundle::builtIn(const QString& resourcePath)
{
    // The prefix ":/" names Qt's compiled-in resources: "Prefab/PrefabVideo" is read from
    // ":/Prefab/PrefabVideo.gltf".
    return parse(readFile(":/" + resourcePath + ".gltf"));
}

SceneObject& Bundle::instantiate(SceneObject* parent) const
{
    // The qualified name is needed, as the member `instantiate` hides the free function here.
    return orbicard::instantiate(*m_contents, parent);
}

qint64 Bundle::decodedBytes() const
{
    return m_contents->decodedBytes;
}

const std::vector<Bundle::LostPicture>& Bundle::lostPictures() const
{
    return m_contents->lostPictures;
}

std::optional<Bounds> Bundle::fittedBox() const
{
    return m_contents->fittedBox;
}

} // namespace orbicard
