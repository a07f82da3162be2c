#include "engine/FaceOverlap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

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

// v / step rounded to the nearest whole number, halves away from zero, as
// lround rounds it: in double precision the half is added exactly.
long inSteps(float v, float step) {
    const float steps = v / step;
    return static_cast<long>(static_cast<double>(steps) + (steps < 0.0f ? -0.5 : 0.5));
}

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
    key = {inSteps(n[0], kNormalStep), inSteps(n[1], kNormalStep), inSteps(n[2], kNormalStep),
           inSteps(d, kDistanceStep)};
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

// A plane of at most this many faces has them all compared with each
// other: cheaper than bucketing them, and most planes hold a quad's two.
const uint32_t kFewFaces = 6;
// The candidates the grid may look at for a plane: so many a face and so
// many more. The game's meshes need at most a third of that, in their
// largest planes. Past it, the faces crowd together so that their boxes meet
// by the thousand (a disc of a thousand slices round its centre, one face
// laid over and over in a damaged file) and sorting them out pair by pair
// would stall the load.
const uint64_t kLooksPerFace = 64;
const uint64_t kLooksPerPlane = 65536;

// Marks both faces if they overlap.
void markPair(const FlatFace& a, const FlatFace& b, std::vector<bool>& marks) {
    if ((!marks[a.triangle] || !marks[b.triangle]) && a.overlaps(b)) {
        marks[a.triangle] = true;
        marks[b.triangle] = true;
    }
}

// Marks both faces of every overlapping pair among count faces from first;
// all of them, when they crowd too densely to be told apart in good time.
void markPlane(const FlatFace* first, uint32_t count, PlaneGrid& grid, std::vector<bool>& marks) {
    if (count <= kFewFaces) {
        for (uint32_t a = 0; a < count; ++a) {
            for (uint32_t b = a + 1; b < count; ++b) {
                markPair(first[a], first[b], marks);
            }
        }
        return;
    }
    grid.build(first, count, kNearShare);
    const uint64_t looks = kLooksPerFace * count + kLooksPerPlane;
    const auto mark = [first, &marks](uint32_t a, uint32_t b) { markPair(first[a], first[b], marks); };
    if (!grid.forEachNearPair(looks, mark)) {
        // Marked, a face keeps the pass of its own for what is blended over
        // it: the picture as it was before single faces took it in one pass.
        for (uint32_t f = 0; f < count; ++f) {
            marks[first[f].triangle] = true;
        }
    }
}

}  // namespace

void FaceOverlap::groupFacesByPlane(const std::vector<float>& positions) {
    const size_t triangles = positions.size() / 9;
    numbers.reset(triangles);
    // Each triangle's plane (none for one without area), then the faces of
    // the planes that hold more than one counted and laid out plane after
    // plane in the triangles' order.
    const uint32_t kNoPlane = UINT32_MAX;
    planeOfTriangle.assign(triangles, kNoPlane);
    // Neighbours often share a plane (the two halves of a quad): the last
    // plane met is tried first.
    uint32_t lastPlane = kNoPlane;
    for (size_t t = 0; t < triangles; ++t) {
        PlaneKey key;
        if (planeOf(&positions[9 * t], key)) {
            if (lastPlane == kNoPlane || key != numbers.keyOf(lastPlane)) {
                lastPlane = numbers.numberOf(key);
            }
            planeOfTriangle[t] = lastPlane;
        }
    }
    next.assign(numbers.count(), 0);
    for (uint32_t plane : planeOfTriangle) {
        if (plane != kNoPlane) {
            ++next[plane];
        }
    }
    starts.assign(1, 0);
    for (uint32_t& slot : next) {
        const uint32_t count = slot;
        slot = count > 1 ? starts.back() : kNoPlane;
        if (count > 1) {
            starts.push_back(starts.back() + count);
        }
    }
    faces.resize(starts.back());
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t plane = planeOfTriangle[t];
        if (plane != kNoPlane && next[plane] != kNoPlane) {
            faces[next[plane]++] =
                FlatFace::lay(static_cast<uint32_t>(t), &positions[9 * t], droppedOf(numbers.keyOf(plane)));
        }
    }
}

void FaceOverlap::addOverlappingFaces(const std::vector<float>& positions, std::vector<bool>& marks) {
    groupFacesByPlane(positions);
    for (size_t p = 0; p + 1 < starts.size(); ++p) {
        markPlane(&faces[starts[p]], starts[p + 1] - starts[p], grid, marks);
    }
}

std::vector<bool> markOverlappingFaces(const std::vector<float>& positions) {
    std::vector<bool> marks(positions.size() / 9, false);
    FaceOverlap().addOverlappingFaces(positions, marks);
    return marks;
}

bool facesOverlapInOnePlane(const std::vector<float>& positions) {
    const std::vector<bool> marks = markOverlappingFaces(positions);
    return std::find(marks.begin(), marks.end(), true) != marks.end();
}
