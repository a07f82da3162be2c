#ifndef QUENDRALVOSS_ENGINE_MESHFILELAYOUT_H
#define QUENDRALVOSS_ENGINE_MESHFILELAYOUT_H

#include <cstdint>

// The layout of a mesh resource file (as it is before scrambling), shared by
// the game's reader, the content generator's writer and the tests' own
// builders and readers. A word is a little-endian signed 32-bit integer.
//   the magic;
//   the vertex count V, a word (above 0, three vertices a triangle);
//   V texture coordinates, two fixed-point words each: u, then v with 0 at
//     the picture's bottom row;
//   the frame count F, a word (above 0);
//   F keyframe records, each its key time in seconds (a fixed-point word, not
//     below the one before), then 3V fixed-point position words and 3V normal
//     bytes, both x, y and z a vertex.

// The first bytes of every mesh file.
constexpr int32_t kMeshMagicBytes = 4;
constexpr char kMeshMagic[kMeshMagicBytes] = {'m', 's', 'h', '1'};

// Bytes of a word, and of the two counts that stand as words between the
// sections.
constexpr int32_t kMeshWordBytes = 4;
constexpr int32_t kMeshCountBytes = 2 * kMeshWordBytes;
// Bytes of a vertex's texture coordinates.
constexpr int32_t kMeshTexCoordBytes = 2 * kMeshWordBytes;
// Bytes of a record's key time, and of each vertex in the record: its three
// position words and its three normal bytes.
constexpr int32_t kMeshKeyTimeBytes = kMeshWordBytes;
constexpr int32_t kMeshPositionBytes = 3 * kMeshWordBytes;
constexpr int32_t kMeshNormalBytes = 3;
constexpr int32_t kMeshFrameVertexBytes = kMeshPositionBytes + kMeshNormalBytes;

// A fixed-point word counts units of 1 / kMeshFixedPointUnits.
constexpr int32_t kMeshFixedPointUnits = 10000;
// A normal byte counts units of 1 / kMeshNormalUnits: -127 to 127 for -1 to 1.
constexpr int32_t kMeshNormalUnits = 127;
// The fixed-point unit in single precision.
constexpr float kMeshFixedPointUnit = 1.0f / static_cast<float>(kMeshFixedPointUnits);

// A fixed-point word as the game reads it: the single-precision unit applied
// in double precision, then rounded to float.
constexpr float meshFixedToFloat(int32_t word) {
    return static_cast<float>(static_cast<double>(word) * static_cast<double>(kMeshFixedPointUnit));
}
// A normal byte as the game reads it, -1 to 1.
constexpr float meshNormalToFloat(int8_t byte) {
    return static_cast<float>(byte) / static_cast<float>(kMeshNormalUnits);
}

// Bytes of one keyframe record of a mesh of the given vertices.
constexpr int64_t meshRecordBytes(int64_t vertices) { return kMeshKeyTimeBytes + kMeshFrameVertexBytes * vertices; }
// Bytes of a whole mesh file of the given vertices and frames.
constexpr int64_t meshFileBytes(int64_t vertices, int64_t frames) {
    return kMeshMagicBytes + kMeshCountBytes + kMeshTexCoordBytes * vertices + frames * meshRecordBytes(vertices);
}

#endif
