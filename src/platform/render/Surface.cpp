/*
 * Feeds a QML model and its shader material, by property name, from a mesh part, a Material and
 * placement matrices. The constructor fixes the geometry and the vertex shader; after that
 * setMaterial picks the fragment shader and the textures, place moves the model, and reshape
 * rereads the part's vertices. Each texture slot shares ownership of its pixels, while the QML
 * side is handed a bare pointer to them.
 */
#include "platform/render/Surface.h"

#include "platform/render/GpuResources.h"
#include "platform/scene/Handedness.h"

#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QUrl>

namespace orbicard {
namespace {

QObject* member(const QObject& owner, const char* name)
{
    return owner.property(name).value<QObject*>();
}

QObject* textureIn(const QObject& shader, const char* slotName)
{
    return member(*member(shader, slotName), "texture");
}

/// The cheapest shader that can draw the material; the kinds are listed in shaders/surface.frag.
QString shaderKind(const Material& material)
{
    // Lighting is decided first, so an unlit material with a normal map still gets Unlit or Matte.
    // A lit one with a normal map but no main texture gets Detailed, and its empty slots show the
    // blank texture.
    if (!material.isLit)
        return material.hasSideBySideMatte ? "Matte" : "Unlit";
    if (material.metallicRoughnessTexture || material.normalTexture || material.occlusionTexture ||
        material.emissionTexture || material.alpha == Material::Alpha::Cutout)
        return "Detailed";
    return material.mainTexture ? "Painted" : "Plain";
}

/// Stands in for a texture that a material lacks.
const Texture& blankTexture()
{
    static const Texture blank = [] {
        QImage white(1, 1, QImage::Format_RGBX8888);
        white.fill(Qt::white);
        return Texture{.image = white};
    }();
    return blank;
}

} // namespace

// Members are initialised in the order of their declaration, which puts m_isSkinned before
// m_geometry and m_model before m_shader, as these initialisers need.
Surface::Surface(const Mesh::Part& part, std::size_t jointCount, QQuick3DObject& root,
                 GpuResources& resources)
    : m_resources(resources),
      m_part(part),
      m_isSkinned(jointCount > 0),
      m_geometry(resources.geometry(part, m_isSkinned)),
      m_model(resources.makeSurface()),
      m_shader(member(*m_model, "material"))
{
    m_model->setProperty("geometry", QVariant::fromValue(m_geometry.get()));
    m_shader->setProperty(
        "vertexShader", QUrl(m_isSkinned ? "qrc:/render/Skinned.vert" : "qrc:/render/Rigid.vert"));
    if (m_isSkinned) {
        QMetaObject::invokeMethod(m_model.get(), "useJoints",
                                  Q_ARG(QVariant, static_cast<int>(jointCount)));
    }
    m_model->setParentItem(&root);
}

// After this body the members go in reverse order of declaration: the model first, then the slots'
// pixels and the share in the geometry that it points to.
Surface::~Surface()
{
    // In Qt 6.4 a texture calls into its material as it goes, even if that is already destroyed.
    // Nor does the material always notice that one has gone, so each is taken out first. And a
    // texture stays subscribed to its pixels after it has gone, which others may share and change,
    // unless it lets go of them first.
    for (const auto& [name, slot] : m_slots) {
        QObject* input = member(*m_shader, name.data());
        const QVariant texture = input->property("texture");
        // An empty variant of the property's own type holds a null pointer, which detaches the
        // texture.
        input->setProperty("texture", QVariant(texture.metaType()));
        auto* const dying = texture.value<QObject*>();
        dying->setProperty("textureData", QVariant::fromValue<QQuick3DTextureData*>(nullptr));
        delete dying;
    }
}

void Surface::setMaterial(const Material& material)
{
    // m_material starts empty and so equals no material, which lets the first one through.
    if (material == m_material)
        return;
    m_material = material;

    const auto& [red, green, blue, alpha] = material.colour;
    const bool isCutout = material.alpha == Material::Alpha::Cutout;
    m_model->setProperty("isDoubleSided", material.isDoubleSided);
    m_shader->setProperty("fragmentShader", QUrl("qrc:/render/" + shaderKind(material) + ".frag"));
    m_shader->setProperty("colour", QVector4D(red, green, blue, alpha));
    m_shader->setProperty("isBlended", material.alpha == Material::Alpha::Blend);
    m_shader->setProperty("alphaCutoff", isCutout ? material.alphaCutoff : -1.0F);
    m_shader->setProperty("metallic", std::clamp(material.metallic, 0.0F, 1.0F));
    m_shader->setProperty("roughness", std::clamp(material.roughness, 0.0F, 1.0F));
    m_shader->setProperty("emission", material.emission);
    // The blank white texture is not a flat normal map, so without a real one the scale is zero.
    m_shader->setProperty("normalScale", material.normalTexture ? material.normalScale : 0.0F);
    m_shader->setProperty("occlusionStrength", material.occlusionStrength);
    setTexture("mainMap", material.mainTexture);
    setTexture("metallicRoughnessMap", material.metallicRoughnessTexture);
    setTexture("normalMap", material.normalTexture);
    setTexture("occlusionMap", material.occlusionTexture);
    setTexture("emissionMap", material.emissionTexture);
}

void Surface::setTexture(const char* slotName, const Texture& texture)
{
    const Texture& wanted = texture ? texture : blankTexture();
    // The map keeps only a view of the name, and the destructor passes its data() on as a C
    // string, so names must be literals or live as long as the surface.
    Slot& slot = m_slots[slotName];
    if (wanted == slot.texture)
        return;
    slot.texture = wanted;
    const std::string name(slotName);
    m_shader->setProperty((name + "Placing").c_str(), QMatrix4x4(wanted.placing));
    m_shader->setProperty((name + "Set").c_str(), float(wanted.coordinateSet));
    m_resources.load(slot.pixels, wanted.image);
    QMetaObject::invokeMethod(textureIn(*m_shader, slotName), "show",
                              Q_ARG(QVariant, QVariant::fromValue(slot.pixels.get())),
                              Q_ARG(QVariant, static_cast<int>(wanted.wrapU)),
                              Q_ARG(QVariant, static_cast<int>(wanted.wrapV)),
                              Q_ARG(QVariant, wanted.isSmooth), Q_ARG(QVariant, wanted.hasMipmaps));
}

void Surface::place(const QList<QMatrix4x4>& placements)
{
    QList<QMatrix4x4> converted;
    for (const QMatrix4x4& placement : placements)
        converted << withZReversed(placement);
    // There must be at least one matrix. With a skin, the first joint's stands for the whole part
    // in mirroring and sorting.
    const QMatrix4x4& first = converted.front();

    if (m_isSkinned) {
        member(*m_model, "joints")->setProperty("inverseBindPoses", QVariant::fromValue(converted));
    } else {
        m_shader->setProperty("placement", first);
        m_shader->setProperty("normalPlacement", QMatrix4x4(first.normalMatrix()));
    }
    // A mirroring placement, such as a scale of (-1, 1, 1) with determinant -1, turns the winding
    // of the triangles round.
    m_model->setProperty("isInsideOut", first.determinant() < 0);
    // Surfaces are sorted by their model's position plus the centre of their geometry's bounds.
    const QVector3D centre = (m_geometry->boundsMin() + m_geometry->boundsMax()) / 2;
    // If the centre (0, 0, 1) maps to (0, 0, -5), the position becomes (0, 0, -6), and adding the
    // centre again gives the true place.
    m_model->setProperty("position", first.map(centre) - centre);
}

void Surface::reshape()
{
    GpuResources::reshape(*m_geometry, m_part);
}

} // namespace orbicard
