/*
 * Turns a keyframe mesh into the bytes of a mesh file. The bytes come in this order: the magic,
 * the vertex count, one fixed-point UV pair per vertex, the frame count, then for each frame its
 * time, fixed-point positions and one signed byte per normal component. Every 32-bit value goes
 * through putInt, so the whole file uses one byte order.
 */
#include "content/MeshWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/MeshFileLayout.h"

namespace {

// Low byte first, so the file is little-endian on any host. A negative value goes out as its
// two's-complement bits, so -1 becomes FF FF FF FF.
void putInt(std::vector<uint8_t>& out, int32_t value) {
    const uint32_t u = uint32_t(value);
    out.push_back(uint8_t(u));
    out.push_back(uint8_t(u >> 8));
    out.push_back(uint8_t(u >> 16));
    out.push_back(uint8_t(u >> 24));
}

int32_t fixed(float value) { return int32_t(std::lround(double(value) * kMeshFixedPointUnits)); }

int8_t normalByte(float value) {
    const long units = kMeshNormalUnits;
    const long b = std::lround(double(value) * units);
    // Clamps to ±kMeshNormalUnits, so a rounding overshoot still stays in range. The unit vector
    // from normalized keeps most components inside already.
    return int8_t(std::max(-units, std::min(units, b)));
}

}  // namespace

std::vector<uint8_t> encodeMesh(const KeyframeMesh& mesh) {
    const int count = mesh.vertexCount();
    // Checked before anything is written, so a bad mesh gives an empty buffer rather than a
    // partial file.
    if (count <= 0 || count % 3 != 0 || mesh.frames.empty()) return {};
    std::vector<uint8_t> out;
    out.reserve(size_t(meshFileBytes(count, int64_t(mesh.frames.size()))));
    out.insert(out.end(), kMeshMagic, kMeshMagic + kMeshMagicBytes);
    putInt(out, count);
    for (int i = 0; i < count; ++i) {
        putInt(out, fixed(mesh.u[size_t(i)]));
        putInt(out, fixed(mesh.v[size_t(i)]));
    }
    putInt(out, int32_t(mesh.frames.size()));
    for (const KeyframeMesh::Frame& f : mesh.frames) {
        putInt(out, fixed(f.time));
        for (const V3& p : f.positions) {
            putInt(out, fixed(p.x));
            putInt(out, fixed(p.y));
            putInt(out, fixed(p.z));
        }
        for (const V3& n : f.normals) {
            const V3 unit = normalized(n);
            out.push_back(uint8_t(normalByte(unit.x)));
            out.push_back(uint8_t(normalByte(unit.y)));
            out.push_back(uint8_t(normalByte(unit.z)));
        }
    }
    return out;
}
