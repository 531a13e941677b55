#pragma once

#include <cstdint>

/// What a bundle may ask for. A few bytes of a hostile file can describe any amount of work, so
/// everything that costs memory, time or stack has a ceiling well above what real content needs.
namespace orbicard::BundleLimits {

inline constexpr std::int64_t mebibyte = 1 << 20;

inline constexpr std::int64_t fileBytes = 512 * mebibyte;
inline constexpr std::int64_t jsonBytes = 64 * mebibyte;
/// Everything that is decoded, added up.
inline constexpr std::int64_t decodedBytes = 768 * mebibyte;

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

/// These two count a mesh once for every node that shows it.
inline constexpr std::int64_t shownParts = 4096;
inline constexpr std::int64_t shownVertices = 6'000'000;

/// Pixels along a side. A larger picture is lost; one above `keptImageSide` is scaled down.
inline constexpr int imageSide = 8192;
inline constexpr int keptImageSide = 2048;

/// What libdraco takes to decode a compressed mesh, spent before each step that takes it. Measured
/// at its peak on dense and sparse meshes, with and without normals and texture coordinates, these
/// come to 1.7 to 2.3 times what it took. First the stream's links: bytes for each triangle and
/// each vertex, and for each again for every attribute that has links of its own where its values
/// part (measured 38, 14, 19 and 26 bytes).
inline constexpr std::int64_t dracoBytesPerFace = 64;
inline constexpr std::int64_t dracoBytesPerVertex = 24;
inline constexpr std::int64_t dracoBytesPerFaceAndSeamTable = 32;
inline constexpr std::int64_t dracoBytesPerVertexAndSeamTable = 40;
/// Then the attributes: bytes for each point of each, and for each byte of its values, each
/// component taken as at least four bytes (measured 43 to 47 bytes a point for positions, 91 to 99
/// for positions, normals and texture coordinates).
inline constexpr std::int64_t dracoBytesPerPointAndAttribute = 32;
inline constexpr std::int64_t dracoBytesPerValueByte = 4;

} // namespace orbicard::BundleLimits
