#ifndef QUENDRALVOSS_ENGINE_PLANENUMBERS_H
#define QUENDRALVOSS_ENGINE_PLANENUMBERS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A plane's key: its unit normal (which way a face looks included) and its
// distance from the origin, each rounded to a count of small steps, so that
// planes closer than a step count as one.
typedef std::array<long, 4> PlaneKey;

// The key of the plane of the triangle at p (three vertices of 3 floats);
// false for a triangle without area.
bool planeKeyOf(const float* p, PlaneKey& key);
// The coordinate (0 x, 1 y, 2 z) that the normal of key's plane leans on
// most, the first of those it leans on alike: the same for every face of
// the plane, though at 45 degrees each may lean a hair to another side.
int leaningOf(const PlaneKey& key);

// The planes met so far by their keys, each numbered in the order first met:
// an open-addressed table, sized for up to count keys at most half full.
class PlaneNumbers {
public:
    // Forgets every plane, keeping the storage, and makes room for count.
    void reset(size_t count);
    // The number of key's plane, a new one when it is met first; at most the
    // count given to reset may be new.
    uint32_t numberOf(const PlaneKey& key);
    const PlaneKey& keyOf(uint32_t plane) const { return keys[plane]; }
    uint32_t count() const { return static_cast<uint32_t>(keys.size()); }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        uint32_t hash;
        uint32_t plane;
    };
    std::vector<Slot> slots;
    std::vector<PlaneKey> keys;
};

#endif
