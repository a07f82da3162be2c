#include "engine/PlaneNumbers.h"

#include <cmath>
#include <cstdlib>

namespace {

// The steps of a plane's key: of its unit normal and of its distance from the
// origin.
const float kNormalStep = 1e-4f;
const float kDistanceStep = 1e-3f;

// The table's least size, and how many slots it keeps a key: at most half
// full, so that a probe ends soon.
const size_t kLeastSlots = 16;
const size_t kSlotsPerKey = 2;

// v / step rounded to the nearest whole number, halves away from zero, as
// lround rounds it: in double precision the half is added exactly.
long inSteps(float v, float step) {
    const float steps = v / step;
    return static_cast<long>(static_cast<double>(steps) + (steps < 0.0f ? -0.5 : 0.5));
}

// A key's hash: its parts weighed by odd constants, then mixed so that every
// bit of the sum reaches the slot's bits.
uint32_t hashOf(const PlaneKey& key) {
    const uint64_t kWeights[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                  0x27D4EB2F165667C5ull};
    uint64_t h = 0;
    for (size_t k = 0; k < 4; ++k) {
        h += static_cast<uint64_t>(key[k]) * kWeights[k];
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

}  // namespace

bool planeKeyOf(const float* p, PlaneKey& key) {
    const float ux = p[3] - p[0], uy = p[4] - p[1], uz = p[5] - p[2];
    const float vx = p[6] - p[0], vy = p[7] - p[1], vz = p[8] - p[2];
    float n[3] = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length == 0.0f) {
        return false;
    }
    for (float& c : n) {
        c /= length;
    }
    const float d = n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
    key = {inSteps(n[0], kNormalStep), inSteps(n[1], kNormalStep), inSteps(n[2], kNormalStep),
           inSteps(d, kDistanceStep)};
    return true;
}

int leaningOf(const PlaneKey& key) {
    int leaning = 0;
    for (int k = 1; k < 3; ++k) {
        if (std::labs(key[k]) > std::labs(key[leaning])) {
            leaning = k;
        }
    }
    return leaning;
}

void PlaneNumbers::reset(size_t count) {
    size_t size = kLeastSlots;
    while (size < kSlotsPerKey * count) {
        size *= 2;
    }
    slots.assign(size, Slot{0, kEmpty});
    keys.clear();
}

uint32_t PlaneNumbers::numberOf(const PlaneKey& key) {
    const uint32_t hash = hashOf(key);
    const size_t mask = slots.size() - 1;
    size_t at = hash & mask;
    while (slots[at].plane != kEmpty) {
        if (slots[at].hash == hash && keys[slots[at].plane] == key) {
            return slots[at].plane;
        }
        at = (at + 1) & mask;
    }
    slots[at] = Slot{hash, static_cast<uint32_t>(keys.size())};
    keys.push_back(key);
    return slots[at].plane;
}
