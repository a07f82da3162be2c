#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Angles.h"
#include "engine/FaceOverlap.h"
#include "support/PairwiseFaceMarks.h"

namespace {

// Appends the triangle a, b, c.
void triangle(std::vector<float>& p, const float (&a)[3], const float (&b)[3], const float (&c)[3]) {
    p.insert(p.end(), a, a + 3);
    p.insert(p.end(), b, b + 3);
    p.insert(p.end(), c, c + 3);
}

const float kA[3] = {0, 0, 0}, kB[3] = {2, 0, 0}, kC[3] = {2, 2, 0}, kD[3] = {0, 2, 0};

typedef std::array<float, 2> Flat2;

// A plane of the made-up meshes: a point and two directions along it.
struct MadeUpPlane {
    float origin[3];
    float u[3];
    float v[3];
};

const MadeUpPlane kPlanes[] = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},            // the floor
    {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},            // the floor's back
    {{3, -2, 1}, {0.6f, 0, 0.8f}, {0, 1, 0}},     // a slanted wall
    {{0, 0, 2}, {0.7071068f, -0.7071068f, 0}, {0, 0, 1}},  // a wall at 45 degrees to x and y
};

// Appends the flat triangle a, b, c set into plane.
void setInto(std::vector<float>& p, const MadeUpPlane& plane, const Flat2& a, const Flat2& b, const Flat2& c) {
    for (const Flat2* corner : {&a, &b, &c}) {
        for (int k = 0; k < 3; ++k) {
            p.push_back(plane.origin[k] + (*corner)[0] * plane.u[k] + (*corner)[1] * plane.v[k]);
        }
    }
}

// A mesh of count triangles in the planes above, of sizes from a thousandth
// to several units, bunched in a few places and spread wide: copies of
// earlier ones, neighbours sharing an edge, small ones laid inside, slivers
// and corners that meet.
std::vector<float> madeUpMesh(uint32_t seed, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> p;
    std::vector<std::array<Flat2, 3>> flats;
    std::vector<int> planeOf;
    const Flat2 bunches[3] = {{{0.0f, 0.0f}}, {{7.5f, -3.0f}}, {{-12.0f, 9.0f}}};
    for (int t = 0; t < count; ++t) {
        const float kind = unit(random);
        int plane = static_cast<int>(unit(random) * 3.999f);
        std::array<Flat2, 3> f;
        if (kind < 0.15f && !flats.empty()) {
            // An earlier face again, its corners in another order.
            const size_t k = static_cast<size_t>(unit(random) * (flats.size() - 1));
            f = {flats[k][1], flats[k][2], flats[k][0]};
            plane = planeOf[k];
        } else if (kind < 0.35f && !flats.empty()) {
            // A neighbour across an edge, or a small face inside.
            const size_t k = static_cast<size_t>(unit(random) * (flats.size() - 1));
            const std::array<Flat2, 3>& e = flats[k];
            const Flat2 mid = {(e[0][0] + e[1][0] + e[2][0]) / 3, (e[0][1] + e[1][1] + e[2][1]) / 3};
            if (unit(random) < 0.5f) {
                f = {e[1], e[0], Flat2{2 * e[0][0] + 2 * e[1][0] - 3 * mid[0], 2 * e[0][1] + 2 * e[1][1] - 3 * mid[1]}};
            } else {
                const float s = 0.1f + 0.5f * unit(random);
                for (int c = 0; c < 3; ++c) {
                    f[c] = {mid[0] + s * (e[c][0] - mid[0]), mid[1] + s * (e[c][1] - mid[1])};
                }
            }
            plane = planeOf[k];
        } else {
            const float size = 0.001f * std::pow(5000.0f, unit(random));
            const Flat2& bunch = bunches[t % 3];
            const float spread = unit(random) < 0.5f ? 1.0f : 25.0f;
            const Flat2 at = {bunch[0] + spread * (unit(random) - 0.5f), bunch[1] + spread * (unit(random) - 0.5f)};
            const float thin = unit(random) < 0.2f ? 0.01f : 1.0f;
            f = {at, Flat2{at[0] + size, at[1]}, Flat2{at[0] + size * unit(random), at[1] + thin * size}};
        }
        flats.push_back(f);
        planeOf.push_back(plane);
        setInto(p, kPlanes[plane], f[0], f[1], f[2]);
    }
    return p;
}

// Slices of a disc round its centre, at height z: every slice's box meets
// every other's, though no two slices overlap.
std::vector<float> disc(int slices, float z) {
    std::vector<float> p;
    for (int k = 0; k < slices; ++k) {
        const double a0 = double{kFullTurn} * k / slices, a1 = double{kFullTurn} * (k + 1) / slices;
        const float a[3] = {0, 0, z};
        const float b[3] = {static_cast<float>(std::cos(a0)), static_cast<float>(std::sin(a0)), z};
        const float c[3] = {static_cast<float>(std::cos(a1)), static_cast<float>(std::sin(a1)), z};
        triangle(p, a, b, c);
    }
    return p;
}

}  // namespace

TEST(FaceOverlap, FacesThatShareOnlyAnEdgeOrAPlaneApartDoNotOverlap) {
    std::vector<float> quad;
    triangle(quad, kA, kB, kC);
    triangle(quad, kA, kC, kD);
    EXPECT_FALSE(facesOverlapInOnePlane(quad));
    // The same quad again a little above, and a face without area on it.
    const float a[3] = {0, 0, 0.01f}, b[3] = {2, 0, 0.01f}, c[3] = {2, 2, 0.01f};
    triangle(quad, a, b, c);
    triangle(quad, kA, kB, kB);
    EXPECT_FALSE(facesOverlapInOnePlane(quad));
    // A face and its back: with back faces culled only one is ever drawn.
    std::vector<float> twoSided;
    triangle(twoSided, kA, kB, kC);
    triangle(twoSided, kC, kB, kA);
    EXPECT_FALSE(facesOverlapInOnePlane(twoSided));
    // Two triangles meeting at one corner only.
    std::vector<float> corner;
    const float e[3] = {4, 0, 0}, f[3] = {4, 2, 0};
    triangle(corner, kA, kB, kC);
    triangle(corner, kB, e, f);
    EXPECT_FALSE(facesOverlapInOnePlane(corner));
}

TEST(FaceOverlap, AFaceDrawnTwiceAndAStripLaidOnItOverlap) {
    std::vector<float> twice;
    triangle(twice, kA, kB, kC);
    triangle(twice, kB, kC, kA);
    EXPECT_TRUE(facesOverlapInOnePlane(twice));
    // A small triangle inside a large one of the same plane, made of other points.
    std::vector<float> strip;
    const float big[3][3] = {{-5, -5, 3}, {5, -5, 3}, {0, 5, 3}};
    const float small[3][3] = {{-1, 0, 3}, {1, 0, 3}, {0, 1, 3}};
    triangle(strip, big[0], big[1], big[2]);
    triangle(strip, small[0], small[1], small[2]);
    EXPECT_TRUE(facesOverlapInOnePlane(strip));
}

TEST(FaceOverlap, MarksEachFaceThatOverlapsAnotherAndNoOther) {
    // A quad, a strip inside its first triangle, and the quad's back.
    std::vector<float> p;
    triangle(p, kA, kB, kC);
    triangle(p, kA, kC, kD);
    const float s0[3] = {1.2f, 0.2f, 0}, s1[3] = {1.8f, 0.2f, 0}, s2[3] = {1.8f, 0.8f, 0};
    triangle(p, s0, s1, s2);
    triangle(p, kC, kB, kA);
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), markOverlappingFaces(p));
    EXPECT_TRUE(facesOverlapInOnePlane(p));
    EXPECT_TRUE(markOverlappingFaces(std::vector<float>()).empty());
}

TEST(FaceOverlap, MarksAreThoseOfComparingEveryPairOfFaces) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const std::vector<float> p = madeUpMesh(seed, 2500);
        const std::vector<bool> marks = markOverlappingFaces(p);
        ASSERT_EQ(pairwiseFaceMarks(p), marks) << "seed " << seed;
        // The meshes hold both kinds, so the comparison says something.
        size_t marked = 0;
        for (bool m : marks) {
            marked += m ? 1 : 0;
        }
        EXPECT_GT(marked, 100u) << "seed " << seed;
        EXPECT_LT(marked, marks.size() - 100) << "seed " << seed;
    }
}

TEST(FaceOverlap, FacesOfAPlaneAtEqualAnglesAreLaidFlatAlike) {
    // A face of the plane x + y = 2, whose normal leans on x and y alike, and
    // a copy with one corner moved by a hundred-thousandth: one plane, but
    // each normal on its own leans a little more on another axis. Laid flat
    // along different axes the two would land apart.
    std::vector<float> p;
    const float a[3] = {1.9f, 0.1f, 0}, b[3] = {1.5f, 0.5f, 0}, c[3] = {1.7f, 0.3f, 1};
    const float moved[3] = {1.90001f, 0.1f, 0};
    triangle(p, a, b, c);
    triangle(p, moved, b, c);
    EXPECT_EQ((std::vector<bool>{true, true}), markOverlappingFaces(p));
}

TEST(FaceOverlap, FacesTooCrowdedToSortOutAreMarkedWhole) {
    // A disc of a few hundred slices is still told apart face by face.
    const std::vector<float> fine = disc(300, 0.0f);
    EXPECT_EQ(pairwiseFaceMarks(fine), markOverlappingFaces(fine));
    EXPECT_FALSE(facesOverlapInOnePlane(fine));
    // One of thousands keeps both passes on every slice, and a strip laid on
    // a quad of a wall beside it is marked as it would be alone.
    std::vector<float> crowded = disc(5000, 0.0f);
    const size_t slices = crowded.size() / 9;
    const float w0[3] = {0, 5, 0}, w1[3] = {2, 5, 0}, w2[3] = {2, 5, 2}, w3[3] = {0, 5, 2};
    const float s0[3] = {0.5f, 5, 0.5f}, s1[3] = {1.5f, 5, 0.5f}, s2[3] = {1.5f, 5, 1.5f};
    triangle(crowded, w0, w2, w1);
    triangle(crowded, w0, w3, w2);
    triangle(crowded, s0, s2, s1);
    std::vector<bool> marks = markOverlappingFaces(crowded);
    EXPECT_EQ(std::vector<bool>(slices, true), std::vector<bool>(marks.begin(), marks.begin() + slices));
    EXPECT_EQ((std::vector<bool>{true, false, true}), std::vector<bool>(marks.begin() + slices, marks.end()));
    // The looks beyond a plane's own share are shared by the whole pose: of a
    // stack of such discs the first is sorted out, the last is not.
    std::vector<float> stack;
    const int kDiscs = 12;
    for (int k = 0; k < kDiscs; ++k) {
        const std::vector<float> one = disc(300, static_cast<float>(k));
        stack.insert(stack.end(), one.begin(), one.end());
    }
    marks = markOverlappingFaces(stack);
    EXPECT_EQ(std::vector<bool>(300, false), std::vector<bool>(marks.begin(), marks.begin() + 300));
    EXPECT_EQ(std::vector<bool>(300, true), std::vector<bool>(marks.end() - 300, marks.end()));
}
