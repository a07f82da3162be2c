/*
 * Parses a keyframe mesh buffer into an MshFile. It first checks the magic, then reads
 * little-endian 32-bit words and signed bytes through a Cursor; a read past the end returns 0 and
 * sets the Cursor's over flag instead of failing at once. Fixed-point words become floats by
 * dividing by kMeshFixedPointUnits. The vertex and frame counts are checked, and then each frame's
 * key time, 3V positions and 3V normals are read.
 */
#include "MshFile.h"

#include <cstring>

#include "engine/MeshFileLayout.h"

namespace {

// Reads from d starting at offset at. A read that would pass the end sets over, returns 0 and
// leaves at where it was.
struct Cursor {
    const std::vector<uint8_t>& d;
    size_t at = 0;
    bool over = false;
    int32_t next() {
        if (at + kMeshWordBytes > d.size()) {
            over = true;
            return 0;
        }
        // Little-endian, so bytes 01 02 03 04 give 0x04030201.
        const uint32_t v = uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
                           uint32_t(d[at + 3]) << 24;
        at += kMeshWordBytes;
        return int32_t(v);
    }
    int8_t byte() {
        if (at >= d.size()) {
            over = true;
            return 0;
        }
        return int8_t(d[at++]);
    }
};

// A fixed-point word as a number.
double fixedValue(int32_t word) { return word * (1.0 / kMeshFixedPointUnits); }

}  // namespace

bool parseMsh(const std::vector<uint8_t>& data, MshFile& out, std::string& why) {
    if (data.size() < size_t(kMeshMagicBytes) || std::memcmp(data.data(), kMeshMagic, kMeshMagicBytes) != 0) {
        why = "magic";
        return false;
    }
    Cursor c{data};
    c.at = kMeshMagicBytes;
    const int32_t count = c.next();
    // Only a positive multiple of 3 passes: 6 is accepted, while 0, 4 and -3 are rejected.
    if (count < 1 || count % 3 != 0) {
        why = "vertex count " + std::to_string(count);
        return false;
    }
    out.vertexCount = count;
    for (int i = 0; i < count; ++i) {
        out.u.push_back(float(fixedValue(c.next())));
        // Stored v is flipped, so a stored 0.25 becomes 0.75.
        out.v.push_back(float(1.0 - fixedValue(c.next())));
    }
    const int32_t frames = c.next();
    // The over flag catches a buffer that ended inside the UV pairs or before the frame count.
    if (c.over || frames < 1) {
        why = "frame count";
        return false;
    }
    // This is only recorded; parsing reads just as far as the frames need.
    out.expectedSize = size_t(meshFileBytes(count, frames));
    float previous = 0;
    for (int f = 0; f < frames; ++f) {
        const float t = float(fixedValue(c.next()));
        // Because previous starts at 0, the first key must be at least 0. Equal neighbouring keys
        // pass.
        if (t < 0 || t < previous) {
            why = "key time order";
            return false;
        }
        previous = t;
        out.keyTimes.push_back(t);
        std::vector<float> p(size_t(count) * 3), n(size_t(count) * 3);
        for (float& x : p) x = float(fixedValue(c.next()));
        for (float& x : n) x = meshNormalToFloat(c.byte());
        // This is checked once per frame, after all of its reads, so the zeros returned by short
        // reads never reach out.
        if (c.over) {
            why = "ends early";
            return false;
        }
        out.positions.push_back(p);
        out.normals.push_back(n);
    }
    return true;
}
