#pragma once

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/content/Bounds.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbicard {

class SceneObject;
struct BundleContents;

/// Content read from one glTF file (see docs/bundles.md), checked and decoded in full, from which
/// scene objects are made. Copies share the contents; dropping the last one unloads the bundle and
/// leaves the objects made from it as they are.
///
/// A failure is a `BundleError`, thrown or carried by the future. A picture that cannot be decoded
/// is no failure: what shows it goes without it.
class Bundle {
public:
    struct LostPicture {
        int image;
        /// Such as "it is damaged".
        std::string reason;
    };

    /// Reads the file on a worker thread. Whatever the log's switch, a file that cannot be shown
    /// and each picture lost are told on the terminal in a line that names the file, with the
    /// control characters of the name and of any text quoted from the file shown escaped.
    [[nodiscard]] static QFuture<Bundle> load(const QString& path);

    /// Reads the file as `load` does, but on the calling thread, which may be any, and silently.
    [[nodiscard]] static Bundle read(const QString& path);

    /// Reads on the calling thread, which may be any.
    [[nodiscard]] static Bundle parse(const QByteArray& bytes);

    /// Reads as `parse` does, and tells the terminal what `load` would, naming the file `name`.
    [[nodiscard]] static Bundle parseTelling(const QByteArray& bytes, const QString& name);

    /// One of the app's own templates, such as "Prefab/PrefabVideo".
    [[nodiscard]] static Bundle builtIn(const QString& resourcePath);

    /// Makes the content as the last child of `parent`, or with none as a top object, and returns
    /// its root, which has the identity pose. No component is created before every object and
    /// component exists, and none has its first frame before this returns. Main thread only.
    SceneObject& instantiate(SceneObject* parent) const;

    /// Size of the decoded meshes, pictures, motions and sounds.
    [[nodiscard]] qint64 decodedBytes() const;

    /// In the order of the file's images, those that are drawn without.
    [[nodiscard]] const std::vector<LostPicture>& lostPictures() const;

    /// For a model without the structure of content, which was fitted to the card, the box that
    /// holds it in the space of the content's root, as it stands on the card; otherwise none.
    [[nodiscard]] std::optional<Bounds> fittedBox() const;

private:
    explicit Bundle(BundleContents contents);

    /// The bundle that `reading` makes, after telling each picture that it lost; or, when it
    /// throws, the same failure, after telling why the file cannot be shown.
    static Bundle told(const QString& name, const std::function<Bundle()>& reading);

    std::shared_ptr<const BundleContents> m_contents;
};

} // namespace orbicard
