#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/PlaneGrid.h"

namespace {

const float kShare = 1e-6f;

FlatFace face(uint32_t n, float x, float y, float width, float height) {
    const float corners[9] = {x, y, 0.0f, x + width, y, 0.0f, x, y + height, 0.0f};
    return FlatFace::lay(n, corners, 2);
}

float widening(const FlatFace& f) {
    const float largest = std::max(std::max(std::fabs(f.low[0]), std::fabs(f.high[0])),
                                   std::max(std::fabs(f.low[1]), std::fabs(f.high[1])));
    return kShare * (1.0f + largest);
}

// Every pair whose widened boxes meet, found by trying them all.
std::set<std::pair<uint32_t, uint32_t>> meetingPairs(const std::vector<FlatFace>& faces) {
    std::set<std::pair<uint32_t, uint32_t>> pairs;
    for (uint32_t a = 0; a < faces.size(); ++a) {
        for (uint32_t b = a + 1; b < faces.size(); ++b) {
            bool meet = true;
            for (int k = 0; k < 2; ++k) {
                meet = meet && faces[a].low[k] - widening(faces[a]) <= faces[b].high[k] + widening(faces[b]) &&
                       faces[b].low[k] - widening(faces[b]) <= faces[a].high[k] + widening(faces[a]);
            }
            if (meet) {
                pairs.insert(std::make_pair(a, b));
            }
        }
    }
    return pairs;
}

// The pairs the grid visits; a pair visited twice fails.
std::set<std::pair<uint32_t, uint32_t>> visitedPairs(PlaneGrid& grid, const std::vector<FlatFace>& faces) {
    grid.build(faces.data(), static_cast<uint32_t>(faces.size()), kShare);
    std::set<std::pair<uint32_t, uint32_t>> pairs;
    uint64_t looks = UINT64_MAX;
    EXPECT_TRUE(grid.forEachNearPair(looks, [&pairs](uint32_t a, uint32_t b) {
        EXPECT_TRUE(pairs.insert(std::make_pair(std::min(a, b), std::max(a, b))).second) << a << " and " << b;
    }));
    return pairs;
}

}  // namespace

TEST(PlaneGrid, VisitsEveryPairOfMeetingBoxesOnce) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<std::vector<FlatFace>> layouts(5);
    // Tiles side by side, touching along their edges.
    for (uint32_t n = 0; n < 400; ++n) {
        layouts[0].push_back(face(n, static_cast<float>(n % 20), static_cast<float>(n / 20), 1.0f, 1.0f));
    }
    // Small faces in a bunch over one corner of two that cover a whole wall.
    layouts[1].push_back(face(0, 0.0f, 0.0f, 500.0f, 300.0f));
    layouts[1].push_back(face(1, 500.0f, 300.0f, -500.0f, -300.0f));
    for (uint32_t n = 2; n < 600; ++n) {
        layouts[1].push_back(face(n, 3.0f * unit(random), 3.0f * unit(random), 0.1f, 0.1f));
    }
    // Long strips across and along, and faces of every size at random.
    for (uint32_t n = 0; n < 300; ++n) {
        const float at = 100.0f * unit(random);
        layouts[2].push_back(n % 2 ? face(n, 0.0f, at, 100.0f, 0.05f) : face(n, at, 0.0f, 0.05f, 100.0f));
    }
    for (uint32_t n = 0; n < 800; ++n) {
        const float size = 0.01f * std::pow(1000.0f, unit(random));
        layouts[3].push_back(face(n, 40.0f * unit(random) - 20.0f, 40.0f * unit(random) - 20.0f, size, size));
    }
    // One face: nothing to visit.
    layouts[4].push_back(face(0, 1.0f, 1.0f, 1.0f, 1.0f));
    PlaneGrid grid;
    for (size_t k = 0; k < layouts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(meetingPairs(layouts[k]), visitedPairs(grid, layouts[k]));
        // The grid stays small whatever the faces' sizes, and tiles of one
        // size get cells of their own.
        const uint64_t cells = uint64_t{grid.columns()} * grid.rows();
        EXPECT_LE(cells, 2 * layouts[k].size() + 1);
        if (k == 0) {
            EXPECT_GE(cells, 100u);
        }
    }
}

TEST(PlaneGrid, LooksNoFurtherThanItMayAndSaysWhatIsLeft) {
    // Two hundred copies of one face: every pair meets, and each is a look.
    const uint64_t kPairs = 200 * 199 / 2;
    std::vector<FlatFace> faces;
    for (uint32_t n = 0; n < 200; ++n) {
        faces.push_back(face(n, 0.0f, 0.0f, 1.0f, 1.0f));
    }
    PlaneGrid grid;
    grid.build(faces.data(), static_cast<uint32_t>(faces.size()), kShare);
    uint64_t visits = 0;
    const auto count = [&visits](uint32_t, uint32_t) { ++visits; };
    uint64_t looks = 1000;
    EXPECT_FALSE(grid.forEachNearPair(looks, count));
    EXPECT_EQ(0u, looks);
    EXPECT_LE(visits, 1000u);
    for (uint64_t spare : {uint64_t{0}, uint64_t{100}}) {
        visits = 0;
        looks = kPairs + spare;
        EXPECT_TRUE(grid.forEachNearPair(looks, count));
        EXPECT_EQ(spare, looks);
        EXPECT_EQ(kPairs, visits);
    }
}
