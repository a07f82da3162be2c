#include "engine/FaceOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/PlaneGrid.h"

namespace {

// Planes closer than these steps (of the unit normal and of the distance from
// the origin) count as one.
const float kNormalStep = 1e-4f;
const float kDistanceStep = 1e-3f;
// Faces are compared only where their boxes meet, each widened by this share
// of its largest coordinate (plus one). Faces whose boxes lie apart cannot
// share an area, and the widening keeps those that lie close enough for a
// rounding of the overlap test to matter among the ones compared.
const float kNearShare = 1e-6f;

// The plane's key: the unit normal, which way the face looks included, and
// the distance, both in steps.
typedef std::array<long, 4> PlaneKey;

// The planes met so far by their keys, each numbered in the order first met:
// an open-addressed table, sized for count keys at most half full.
class PlaneNumbers {
public:
    explicit PlaneNumbers(size_t count) {
        size_t size = 16;
        while (size < 2 * count) {
            size *= 2;
        }
        slots.assign(size, kEmpty);
    }
    // The number of key's plane, a new one when it is met first.
    uint32_t numberOf(const PlaneKey& key) {
        uint64_t h = 0;
        for (long c : key) {
            h = (h ^ static_cast<uint64_t>(c)) * 0x9E3779B97F4A7C15ull;
        }
        size_t at = static_cast<size_t>(h >> 32) & (slots.size() - 1);
        while (slots[at] != kEmpty) {
            if (keys[slots[at]] == key) {
                return slots[at];
            }
            at = (at + 1) & (slots.size() - 1);
        }
        slots[at] = static_cast<uint32_t>(keys.size());
        keys.push_back(key);
        return slots[at];
    }
    const PlaneKey& keyOf(uint32_t plane) const { return keys[plane]; }
    uint32_t count() const { return static_cast<uint32_t>(keys.size()); }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    std::vector<uint32_t> slots;
    std::vector<PlaneKey> keys;
};

bool planeOf(const float* p, PlaneKey& key) {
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
    key = {std::lround(n[0] / kNormalStep), std::lround(n[1] / kNormalStep), std::lround(n[2] / kNormalStep),
           std::lround(d / kDistanceStep)};
    return true;
}

// The coordinate that a plane's faces are laid flat without: the one its
// normal leans on most, the same for every face of the plane.
int droppedOf(const PlaneKey& key) {
    int dropped = 0;
    for (int k = 1; k < 3; ++k) {
        if (std::labs(key[k]) > std::labs(key[dropped])) {
            dropped = k;
        }
    }
    return dropped;
}

// Marks both faces of every overlapping pair among count faces from first.
void markPlane(const FlatFace* first, uint32_t count, PlaneGrid& grid, std::vector<bool>& marks) {
    grid.build(first, count, kNearShare);
    grid.forEachNearPair([first, &marks](uint32_t a, uint32_t b) {
        const uint32_t s = first[a].triangle;
        const uint32_t t = first[b].triangle;
        if ((!marks[s] || !marks[t]) && first[a].overlaps(first[b])) {
            marks[s] = true;
            marks[t] = true;
        }
    });
}

}  // namespace

void groupFacesByPlane(const std::vector<float>& positions, std::vector<FlatFace>& faces,
                       std::vector<uint32_t>& planeStarts) {
    const size_t triangles = positions.size() / 9;
    PlaneNumbers numbers(triangles);
    // Each triangle's plane (none for one without area), then the planes'
    // faces counted and laid out plane after plane in the triangles' order.
    const uint32_t kNoPlane = UINT32_MAX;
    std::vector<uint32_t> planeOfTriangle(triangles, kNoPlane);
    for (size_t t = 0; t < triangles; ++t) {
        PlaneKey key;
        if (planeOf(&positions[9 * t], key)) {
            planeOfTriangle[t] = numbers.numberOf(key);
        }
    }
    planeStarts.assign(numbers.count() + 1, 0);
    for (uint32_t plane : planeOfTriangle) {
        if (plane != kNoPlane) {
            ++planeStarts[plane + 1];
        }
    }
    for (size_t p = 1; p < planeStarts.size(); ++p) {
        planeStarts[p] += planeStarts[p - 1];
    }
    std::vector<uint32_t> next(planeStarts.begin(), planeStarts.end() - 1);
    faces.resize(planeStarts.back());
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t plane = planeOfTriangle[t];
        if (plane != kNoPlane) {
            faces[next[plane]++] =
                FlatFace::lay(static_cast<uint32_t>(t), &positions[9 * t], droppedOf(numbers.keyOf(plane)));
        }
    }
}

void addOverlappingFaces(const std::vector<float>& positions, std::vector<bool>& marks) {
    std::vector<FlatFace> faces;
    std::vector<uint32_t> planeStarts;
    groupFacesByPlane(positions, faces, planeStarts);
    PlaneGrid grid;
    for (size_t p = 0; p + 1 < planeStarts.size(); ++p) {
        const uint32_t count = planeStarts[p + 1] - planeStarts[p];
        if (count > 1) {
            markPlane(&faces[planeStarts[p]], count, grid, marks);
        }
    }
}

std::vector<bool> markOverlappingFaces(const std::vector<float>& positions) {
    std::vector<bool> marks(positions.size() / 9, false);
    addOverlappingFaces(positions, marks);
    return marks;
}

bool facesOverlapInOnePlane(const std::vector<float>& positions) {
    const std::vector<bool> marks = markOverlappingFaces(positions);
    return std::find(marks.begin(), marks.end(), true) != marks.end();
}
