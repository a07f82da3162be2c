#include "engine/FaceOverlap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Faces are compared only where their boxes meet, each widened by this share
// of its largest coordinate (plus one). Faces whose boxes lie apart cannot
// share an area, and the widening keeps those that lie close enough for a
// rounding of the overlap test to matter among the ones compared.
const float kNearShare = 1e-6f;

// A plane of at most this many faces has them all compared with each
// other: cheaper than bucketing them, and most planes hold a quad's two.
const uint32_t kFewFaces = 6;
// The candidates the grid may look at in a pose's planes: so many a face of
// each plane, and a reserve shared by the planes that need more, so that a
// pose costs in proportion to its faces however they lie. The game's meshes
// never reach into the reserve. A plane that would need more than its share
// and what is left of the reserve has faces whose boxes meet by the hundred:
// a disc of several hundred slices round its centre, or one face laid over and
// over as a damaged file may hold. Sorting them out pair by pair would stall
// the load.
const uint64_t kLooksPerFace = 64;
const uint64_t kReserveLooks = 65536;

// Marks both faces if they overlap.
void markPair(const FlatFace& a, const FlatFace& b, std::vector<bool>& marks) {
    if ((!marks[a.triangle] || !marks[b.triangle]) && a.overlaps(b)) {
        marks[a.triangle] = true;
        marks[b.triangle] = true;
    }
}

// Marks both faces of every overlapping pair among count faces from first;
// all of them, when they crowd too densely to be told apart with the plane's
// share of looks and the reserve left, which is drawn on as needed.
void markPlane(const FlatFace* first, uint32_t count, PlaneGrid& grid, uint64_t& reserve,
               std::vector<bool>& marks) {
    if (count <= kFewFaces) {
        for (uint32_t a = 0; a < count; ++a) {
            for (uint32_t b = a + 1; b < count; ++b) {
                markPair(first[a], first[b], marks);
            }
        }
        return;
    }
    grid.build(first, count, kNearShare);
    uint64_t looks = kLooksPerFace * count + reserve;
    const auto mark = [first, &marks](uint32_t a, uint32_t b) { markPair(first[a], first[b], marks); };
    const bool sorted = grid.forEachNearPair(looks, mark);
    reserve = std::min(reserve, looks);
    if (!sorted) {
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
        if (planeKeyOf(&positions[9 * t], key)) {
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
                FlatFace::lay(static_cast<uint32_t>(t), &positions[9 * t], leaningOf(numbers.keyOf(plane)));
        }
    }
}

void FaceOverlap::addOverlappingFaces(const std::vector<float>& positions, std::vector<bool>& marks) {
    groupFacesByPlane(positions);
    uint64_t reserve = kReserveLooks;
    for (size_t p = 0; p + 1 < starts.size(); ++p) {
        markPlane(&faces[starts[p]], starts[p + 1] - starts[p], grid, reserve, marks);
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
