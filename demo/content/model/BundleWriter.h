#pragma once

#include "demo/content/media/Sound.h"
#include "demo/content/model/Mesh.h"

#include <QQuaternion>

#include <nlohmann/json.hpp>

#include <memory>
#include <variant>

namespace orbicard::demo {

using Json = nlohmann::ordered_json;

/// How one node moves in a motion, as a function of the phase from 0 to 1.
struct Track {
    using Position = std::function<QVector3D(double)>;
    using Rotation = std::function<QQuaternion(double)>;
    struct Size {
        std::function<double(double)> at;
    };

    int node = 0;
    std::variant<Position, Rotation, Size> value;
};

struct Motion {
    std::string name;
    double seconds = 1;
    bool loops = true;
    std::vector<Track> tracks;
};

inline QQuaternion turn(double degrees, QVector3D axis)
{
    return QQuaternion::fromAxisAndAngle(axis, degrees);
}

class GltfFile;

/// Builds a bundle as docs/bundles.md describes it. Nodes, images and sounds are their indices.
class BundleWriter {
public:
    /// The nodes that every bundle has. Below `Stage`, a child of `Content`, y is up from the card.
    enum Node { Root, Content, ChineseVoice, EnglishVoice, IntroSound, Intro, Stage };

    explicit BundleWriter(const std::string& name);
    ~BundleWriter();

    int add(int parent, const std::string& name, const Figure& figure = {},
            QVector3D position = {});
    /// Adds a figure that bends with a chain of joints at `spine` on the x axis, in falling order.
    /// Gives the joints.
    std::vector<int> addSkinned(int parent, const std::string& name, const Figure& figure,
                                const std::vector<float>& spine);
    int addImage(const QImage& picture);
    void addMotion(const Motion& motion);
    void deactivate(int node);

    /// Gives `node` a component of `type`, or more fields for the one that it has.
    void set(int node, const std::string& type, const Json& fields = Json::object());
    void setSound(int node, const Sound& sound, Json fields = Json::object());

    QByteArray bytes();

private:
    std::unique_ptr<GltfFile> m_file;
    std::vector<Json> m_nodeExtras;
    Json m_sounds = Json::array();
};

} // namespace orbicard::demo
