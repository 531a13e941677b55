#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <vector>

class QImage;

namespace orbicard {

/// Writes small bundles for tests, valid or not. It starts with a scene whose root is node 0.
/// Every `add` returns the index of what it added.
class GlbBuilder {
public:
    GlbBuilder();

    /// A binary file as it is, to be changed. Throws `std::invalid_argument` for anything else.
    static GlbBuilder read(const QByteArray& glb);

    /// Appends an entry, given as JSON text, to a list such as "nodes" or "extras/sounds".
    int add(const QString& list, const QString& json);

    /// Replaces the value at a path such as "accessors/0/count" by JSON text.
    GlbBuilder& set(const QString& path, const QString& json);

    int addView(const QByteArray& bytes);
    /// Accessors of a `type` such as "VEC3".
    int addFloats(const QString& type, const std::vector<float>& values);
    int addShorts(const QString& type, const std::vector<quint16>& values);
    /// An accessor of triangles' corners, each a 32-bit index.
    int addCorners(const std::vector<std::uint32_t>& corners);
    int addImage(const QImage& image);
    int addSound(const QByteArray& bytes);

    /// A mesh of one 1 × 1 square about the origin that faces +z, with more members for its
    /// attributes and its primitive, each as JSON text that starts with a comma. Its vertices are
    /// the top left, bottom left, bottom right and top right.
    int addSquare(const QString& attributes = {}, const QString& primitive = {});

    [[nodiscard]] const QJsonObject& json() const { return m_json; }
    [[nodiscard]] QByteArray bytes() const;

private:
    int addAccessor(const QString& type, int componentType, std::size_t count,
                    const QByteArray& bytes);

    QJsonObject m_json;
    QByteArray m_binary;
};

/// A structured bundle with one of everything. Below child 0 ("Model") stands "Flag", an unlit
/// square of `quadrants` whose top edge follows the joint "Top". The motion "Lean" (once, 1 s)
/// moves that joint 0.5 to the right; "Lift" (looping, 2 s) raises "Base" from z = 0 to 1.
/// Child 1 has a sound.
[[nodiscard]] GlbBuilder flagBundle();

} // namespace orbicard
