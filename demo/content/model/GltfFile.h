#pragma once

#include "demo/content/model/Mesh.h"

#include <tiny_gltf.h>

#include <map>

namespace orbicard::demo {

/// A glTF model being filled, with all its data in one buffer. Every `add` gives an index.
class GltfFile : public tinygltf::Model {
public:
    GltfFile();

    int addView(QByteArrayView bytes);

    /// `values` are tightly packed elements of a glTF `type` and `componentType`.
    template <typename T>
    int addAccessor(const std::vector<T>& values, int type,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
    {
        tinygltf::Accessor& accessor = accessors.emplace_back();
        accessor.bufferView = addView({reinterpret_cast<const char*>(values.data()),
                                       static_cast<qsizetype>(values.size() * sizeof(T))});
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return static_cast<int>(accessors.size()) - 1;
    }

    /// A picture that was added before is not stored again.
    int addImage(const QImage& picture, Cover cover);
    /// The mesh has one primitive for each part, in order.
    int addMesh(const Figure& figure);

    QByteArray binary();

private:
    int addMaterial(const Part& part);
    int addPositions(const std::vector<QVector3D>& positions);

    std::map<qint64, int> m_imageByCacheKey;
};

} // namespace orbicard::demo
