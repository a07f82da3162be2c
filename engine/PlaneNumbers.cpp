#include "engine/PlaneNumbers.h"

void PlaneNumbers::reset(size_t count) {
    size_t size = 16;
    while (size < 2 * count) {
        size *= 2;
    }
    slots.assign(size, Slot{0, kEmpty});
    keys.clear();
}

uint32_t PlaneNumbers::numberOf(const PlaneKey& key) {
    const uint64_t h = static_cast<uint64_t>(key[0]) * 0x9E3779B97F4A7C15ull +
                       static_cast<uint64_t>(key[1]) * 0xC2B2AE3D27D4EB4Full +
                       static_cast<uint64_t>(key[2]) * 0x165667B19E3779F9ull +
                       static_cast<uint64_t>(key[3]) * 0x27D4EB2F165667C5ull;
    const uint32_t hash = static_cast<uint32_t>(h >> 32);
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
