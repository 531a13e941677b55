/*
 * Builds a glTF scene in memory, with the program's own data in the extras. Nodes are known by
 * index, and m_nodeExtras runs parallel to the file's nodes, so both must grow together. add,
 * addSkinned and addMotion fill the file at once, whereas set, setSound and deactivate edit JSON
 * that reaches the nodes only in bytes, which therefore comes last.
 */
#include "demo/content/model/BundleWriter.h"

#include "demo/content/model/GltfFile.h"

#include <array>

namespace orbicard::demo {
namespace {

constexpr int keysPerSecond = 20;

// Converts recursively. Null has no case of its own: it falls through to the last line, where
// get<double> throws.
tinygltf::Value gltfValue(const Json& json)
{
    using tinygltf::Value;
    if (json.is_object()) {
        Value::Object object;
        for (const auto& [key, value] : json.items())
            object[key] = gltfValue(value);
        return Value(object);
    }
    if (json.is_array()) {
        Value::Array array;
        for (const Json& value : json)
            array.push_back(gltfValue(value));
        return Value(array);
    }
    if (json.is_string())
        return Value(json.get<std::string>());
    if (json.is_boolean())
        return Value(json.get<bool>());
    return json.is_number_integer() ? Value(json.get<int>()) : Value(json.get<double>());
}

/// Stores a track's values at `keys` + 1 even phases; gives the property's name and the accessor.
std::pair<std::string, int> addKeys(GltfFile& file, const Track& track, int keys)
{
    // Takes both ends, so keys + 1 values match the times made in addMotion. keys must be at least
    // 1, as it divides.
    const auto sampled = [&](const auto& valueAt) {
        std::vector<decltype(valueAt(0))> values;
        for (int key = 0; key <= keys; ++key)
            values.push_back(valueAt(static_cast<double>(key) / keys));
        return values;
    };
    if (const auto* position = std::get_if<Track::Position>(&track.value))
        return {"translation", file.addAccessor(sampled(*position), TINYGLTF_TYPE_VEC3)};
    if (const auto* rotation = std::get_if<Track::Rotation>(&track.value)) {
        // The vector's order x, y, z, w is the one glTF uses for rotations.
        const auto asVector = [&](double phase) { return (*rotation)(phase).toVector4D(); };
        return {"rotation", file.addAccessor(sampled(asVector), TINYGLTF_TYPE_VEC4)};
    }
    const auto scale = [&](double phase) {
        return QVector3D(1, 1, 1) * std::get<Track::Size>(track.value).at(phase);
    };
    return {"scale", file.addAccessor(sampled(scale), TINYGLTF_TYPE_VEC3)};
}

/// Shares each vertex between the two joints of `spine` that it lies between.
void addWeights(GltfFile& file, tinygltf::Primitive& primitive, const Mesh& mesh,
                const std::vector<float>& spine)
{
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<QVector4D> weights;
    for (const QVector3D& position : mesh.positions) {
        // The spine must have two joints or more, with x strictly falling. For {0.5, 0, -0.5} and
        // x = -0.2, next stops at 2 and share is 0.2 / 0.5 = 0.4, so joint 1 gets 0.6 and joint 2
        // gets 0.4.
        std::uint16_t next = 1;
        while (next + 1U < spine.size() && position.x() < spine[next])
            ++next;
        const std::uint16_t previous = next - 1;
        // Clamped so that a vertex beyond either end follows the end joint alone.
        const float share = std::clamp(
            (spine[previous] - position.x()) / (spine[previous] - spine[next]), 0.0F, 1.0F);
        // glTF wants four joints for each vertex; the spare two have weight 0.
        joints.push_back({previous, next, 0, 0});
        weights.emplace_back(1 - share, share, 0, 0);
    }
    primitive.attributes["JOINTS_0"] =
        file.addAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    primitive.attributes["WEIGHTS_0"] = file.addAccessor(weights, TINYGLTF_TYPE_VEC4);
}

} // namespace

BundleWriter::BundleWriter(const std::string& name) : m_file(std::make_unique<GltfFile>())
{
    // The first node is Root, so Root must be index 0. Content and Stage are fixed indices too,
    // and the order of the adds below has to agree with them.
    m_file->nodes.emplace_back().name = name;
    m_nodeExtras.push_back(Json::object());
    set(Root, "DestroyModelPrefab");
    set(Root, "TrackerObjectManager");
    add(Root, "Model");
    for (const char* voice : {"CN", "EN", "Effect"})
        set(add(Root, voice), "SoundSource");
    add(Root, "Intro");
    add(Content, "Stage");
    // A quarter turn about x, as a quaternion: what points along +y in Stage points along +z in
    // its parent.
    m_file->nodes[Stage].rotation = {std::sqrt(0.5), 0, 0, std::sqrt(0.5)};
}

BundleWriter::~BundleWriter() = default;

int BundleWriter::add(int parent, const std::string& name, const Figure& figure, QVector3D position)
{
    const int index = static_cast<int>(m_file->nodes.size());
    // Done before the new node is added, and the reference below is taken after, since growing the
    // vector can move its nodes.
    m_file->nodes[parent].children.push_back(index);
    m_nodeExtras.push_back(Json::object());
    tinygltf::Node& node = m_file->nodes.emplace_back();
    node.name = name;
    if (!position.isNull())
        node.translation = {position.x(), position.y(), position.z()};
    if (!figure.empty())
        node.mesh = m_file->addMesh(figure);
    return index;
}

std::vector<int> BundleWriter::addSkinned(int parent, const std::string& name, const Figure& figure,
                                          const std::vector<float>& spine)
{
    const int body = add(parent, name, figure);
    // Relies on add having just appended the mesh, with one primitive for each part in the
    // figure's order.
    for (std::size_t i = 0; i < figure.size(); ++i)
        addWeights(*m_file, m_file->meshes.back().primitives[i], figure[i].mesh, spine);

    tinygltf::Skin skin;
    std::vector<std::array<float, 16>> inverseBinds;
    float previousX = 0;
    for (const float x : spine) {
        // Each joint becomes the parent of the next, so its offset is taken from the one before:
        // {0.5, 0, -0.5} gives 0.5, -0.5, -0.5. Names count up from 0.
        parent = add(parent, name + std::to_string(skin.joints.size()), {}, {x - previousX, 0, 0});
        previousX = x;
        skin.joints.push_back(parent);
        // Stored by columns, so -x is the x shift. It undoes the joint's rest position, which
        // leaves the body unchanged until a joint moves.
        inverseBinds.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, 0, 0, 1});
    }
    skin.inverseBindMatrices = m_file->addAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    m_file->nodes[body].skin = static_cast<int>(m_file->skins.size());
    m_file->skins.push_back(skin);
    return skin.joints;
}

int BundleWriter::addImage(const QImage& picture)
{
    return m_file->addImage(picture, Cover::Solid);
}

void BundleWriter::addMotion(const Motion& motion)
{
    // 2 seconds make 40 keys and 41 times, 0.05 seconds apart. Less than 0.025 seconds would round
    // to no keys and divide by zero.
    const int keys = qRound(motion.seconds * keysPerSecond);
    std::vector<float> times;
    for (int key = 0; key <= keys; ++key)
        times.push_back(motion.seconds * key / keys);
    const int input = m_file->addAccessor(times, TINYGLTF_TYPE_SCALAR);
    // glTF requires the bounds of an animation's input times.
    m_file->accessors[input].minValues = {times.front()};
    m_file->accessors[input].maxValues = {times.back()};

    tinygltf::Animation& animation = m_file->animations.emplace_back();
    animation.name = motion.name;
    animation.extras = gltfValue({{"loop", motion.loops}});
    for (const Track& track : motion.tracks) {
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // Taken before the sampler is added, so it is that sampler's index. All samplers share the
        // one list of times.
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = track.node;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = input;
        std::tie(channel.target_path, sampler.output) = addKeys(*m_file, track, keys);
    }
    set(Content, "MotionPlayer");
}

void BundleWriter::deactivate(int node)
{
    m_nodeExtras[node]["active"] = false;
}

void BundleWriter::set(int node, const std::string& type, const Json& fields)
{
    // A node without components gets a null here, which is searched as empty and becomes an array
    // at the first push_back.
    Json& components = m_nodeExtras[node]["components"];
    const auto isIt = [&](const Json& component) { return component["type"] == type; };
    // A node has at most one component of a type; a repeated call merges its fields into that one,
    // and newer values win.
    if (std::none_of(components.begin(), components.end(), isIt))
        components.push_back({{"type", type}});
    std::find_if(components.begin(), components.end(), isIt)->update(fields);
}

void BundleWriter::setSound(int node, const Sound& sound, Json fields)
{
    // The size before the entry is added is the index it will have. The constructor already gave
    // the voice nodes a SoundSource, so set adds this field to it.
    fields["sound"] = m_sounds.size();
    set(node, "SoundSource", fields);
    m_sounds.push_back({{"name", m_file->nodes[node].name},
                        {"bufferView", m_file->addView(mp3(sound))},
                        {"mimeType", "audio/mpeg"}});
}

QByteArray BundleWriter::bytes()
{
    for (std::size_t node = 0; node < m_nodeExtras.size(); ++node) {
        // Nodes with nothing noted get no extras.
        if (!m_nodeExtras[node].empty())
            m_file->nodes[node].extras = gltfValue(m_nodeExtras[node]);
    }
    m_file->extras = gltfValue({{"sounds", m_sounds}});
    return m_file->binary();
}

} // namespace orbicard::demo
