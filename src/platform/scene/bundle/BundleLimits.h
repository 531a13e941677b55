#pragma once

#include <cstdint>

/// What a bundle may ask for. A few bytes of a hostile file can describe any amount of work, so
/// everything that costs memory, time or stack has a ceiling well above what real content needs.
namespace orbicard::BundleLimits {

inline constexpr std::int64_t mebibyte = 1 << 20;

inline constexpr std::int64_t fileBytes = 512 * mebibyte;
inline constexpr std::int64_t jsonBytes = 64 * mebibyte;
/// What reading a file may take at once: what its decoded contents keep, together with what the
/// decodes under way hold, such as a picture's working copies, which are given back when each ends.
inline constexpr std::int64_t decodedBytes = 768 * mebibyte;
/// Everything that reading a file is charged, given back or not, added up: a bound on the time
/// that it takes, as memory that is given back no longer bounds it.
inline constexpr std::int64_t decodingWork = 4 * 1024 * mebibyte;

/// Entries of any one list of the file: nodes, meshes, images and so on.
inline constexpr int listEntries = 65'536;
inline constexpr int nodeDepth = 128;
inline constexpr int components = 1024;
inline constexpr int motionPlayers = 64;
inline constexpr int jointsPerSkin = 256;
/// Of one mesh. A face that speaks takes about fifty.
inline constexpr int morphTargets = 256;
/// Morph targets times the vertices that they move, counted once for every node that shows the
/// mesh: each shown copy is blended on its own, on the main thread, in every frame in which one of
/// its weights changes. A speaking face of fifty targets on 50,000 vertices takes 2.5 million; at
/// the limit, a frame in which every weight changes still fits in a camera frame with a software
/// renderer.
inline constexpr std::int64_t morphedVertices = 8'000'000;

/// These two count a mesh once for every node that shows it; a part counts its vertices or its
/// triangles' corners, whichever are more.
inline constexpr std::int64_t shownParts = 4096;
inline constexpr std::int64_t shownVertices = 6'000'000;

/// Pixels along a side. A larger picture is lost; one above `keptImageSide` is scaled down.
inline constexpr int imageSide = 8192;
inline constexpr int keptImageSide = 2048;

/// What libdraco takes to decode a compressed mesh, held before each step that takes it until the
/// decoded mesh is dropped; what reading its metadata takes meanwhile, until that is read. First
/// the stream's links: bytes for each triangle and each vertex, more for each where any attribute
/// has links of its own where its values part, and more again for every such attribute. Then the
/// attributes: bytes for each point, for each point of each attribute, and for each byte of its
/// values, each component taken as at least four bytes. What a step holds stays held until the
/// decode ends, so the attributes' charge covers their peak together with the links that libdraco
/// holds meanwhile.
struct DracoCost {
    std::int64_t bytesPerFace = 0;
    std::int64_t bytesPerVertex = 0;
    std::int64_t bytesPerFaceWithSeams = 0;
    std::int64_t bytesPerVertexWithSeams = 0;
    std::int64_t bytesPerFaceAndSeamTable = 0;
    std::int64_t bytesPerVertexAndSeamTable = 0;
    std::int64_t bytesPerPoint = 0;
    std::int64_t bytesPerPointAndAttribute = 0;
    std::int64_t bytesPerValueByte = 0;
};
/// Measured at libdraco's peak, in resident memory and in what it allocates, on grids, on grids
/// whose texture coordinates part along seams and on loose triangles, of half a million to two
/// million points, with positions alone and with texture coordinates, normals or both, at
/// compression levels 5, 7 and 10, each with two quantisations. The links took about 47 bytes a
/// triangle and 19 a vertex, 12 and 6 more with seams, and 10 and 21 more for each attribute with
/// links of its own; the attributes at level 10 45 bytes a point for positions, 28 for texture
/// coordinates and 32 for normals. In all, 157 to 299 bytes a point on grids and 74 to 184 on
/// loose triangles; these charges come to 1.20 to 1.39 times the most that each mesh took at any
/// level.
inline constexpr DracoCost dracoEdgebreakerCost{
    .bytesPerFace = 60,
    .bytesPerVertex = 24,
    .bytesPerFaceWithSeams = 16,
    .bytesPerVertexWithSeams = 4,
    .bytesPerFaceAndSeamTable = 16,
    .bytesPerVertexAndSeamTable = 28,
    .bytesPerPoint = 15,
    .bytesPerPointAndAttribute = 20,
    .bytesPerValueByte = 1,
};
/// Measured on the same meshes written sequentially (level 0): the links took up to 25 bytes a
/// triangle and 3 a vertex, half of which they give back before the attributes, which took 28
/// bytes a point for positions, 16 for texture coordinates and 20 for normals: 35 to 89 bytes a
/// point in all. As each step's charge stays held, these come to 1.25 to 1.44 times what each
/// step took on loose triangles and 1.21 to 1.67 times on grids.
inline constexpr DracoCost dracoSequentialCost{
    .bytesPerFace = 27,
    .bytesPerVertex = 6,
    .bytesPerPointAndAttribute = 5,
    .bytesPerValueByte = 2,
};

/// What libdraco's decoders take for themselves, whatever the mesh: a mesh of 91 points took 12 to
/// 24 KB beyond what its steps are charged.
inline constexpr std::int64_t dracoBytesPerDecode = 32 * 1024;
/// Before any of that, what libdraco makes of each attribute that a stream describes, even one
/// that it then finds no values for (measured 212 to 219 bytes).
inline constexpr std::int64_t dracoBytesPerAttributeDescription = 256;

/// What libdraco makes of a stream's metadata, which it reads first of all and keeps with the mesh.
/// Names of more than 15 bytes and entries' values are taken apart, each as the allocator takes
/// it (with 8 bytes of its own, in steps of 16, at least 32), and the rest as measured by counting
/// what libdraco 1.5 allocates, on 100,000 parts and 20,000 entries with names of 3 to 255 bytes
/// and values of 1 to 100,000 bytes: a part took 192 bytes beside its name, an entry 96 beside its
/// name and value, and the metadata of an attribute 112 and its place in a list, 10.5 on 100,000.
/// While an entry is added its value is held four times at once. Each part that a part announces
/// waits on a stack before any is read, 24 bytes each, whose room doubles as it grows and is held
/// twice over while it does: 100,000 parts announced under each of 1000 parts would take it to
/// 3.2 GB. The charges take a sixth more for the parts, entries and attributes.
struct DracoMetadataCost {
    std::int64_t bytesPerPart = 0;
    std::int64_t bytesPerEntry = 0;
    std::int64_t bytesPerAttribute = 0;
    std::int64_t bytesPerWaitingPart = 0;
    std::int64_t copiesOfEntryValue = 0;
};
inline constexpr DracoMetadataCost dracoMetadataCost{
    .bytesPerPart = 224,
    .bytesPerEntry = 112,
    .bytesPerAttribute = 144,
    .bytesPerWaitingPart = 24,
    .copiesOfEntryValue = 4,
};
/// libdraco refuses metadata whose parts nest deeper than this.
inline constexpr int dracoMetadataDepth = 1001;

} // namespace orbicard::BundleLimits
