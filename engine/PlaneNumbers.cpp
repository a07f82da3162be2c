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
    uint64_t h = 0;
    for (long c : key) {
        h = (h ^ static_cast<uint64_t>(c)) * 0x9E3779B97F4A7C15ull;
    }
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
