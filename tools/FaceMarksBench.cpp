// quendralvoss-facemarks: what marking a mesh's overlapping faces costs.
//
//   quendralvoss-facemarks [TRIANGLES]
//
// Lays TRIANGLES triangles (default 100,000) in one plane in several ways,
// marks the faces that overlap another (markOverlappingFaces, as a mesh's
// load does) and prints the best time of five runs for each, with the faces
// marked. The layouts: side by side in a row, in a square of quads, of every
// size from tiles to slivers scattered over a wall, and the same with every
// tenth laid on another; then two that crowd every face against every other,
// slices of a disc round its centre and one face laid over and over, whose
// planes are marked whole once sorting them out would cost too much. Marking
// should grow with the faces, so ten times the triangles should take about
// ten times as long.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/Angles.h"
#include "engine/FaceOverlap.h"

namespace {

typedef std::vector<float> Pose;

void addTriangle(Pose& p, float ax, float ay, float bx, float by, float cx, float cy) {
    const float corners[9] = {ax, ay, 0.0f, bx, by, 0.0f, cx, cy, 0.0f};
    p.insert(p.end(), corners, corners + 9);
}

// Triangles in a row along x, each in a unit box of its own.
Pose row(int count) {
    Pose p;
    for (int t = 0; t < count; ++t) {
        const float x = 1.5f * static_cast<float>(t);
        addTriangle(p, x, 0.0f, x + 1.0f, 0.0f, x, 1.0f);
    }
    return p;
}

// Quads of two triangles in a square, neighbours sharing their edges.
Pose square(int count) {
    Pose p;
    int side = 1;
    while (2 * side * side < count) {
        ++side;
    }
    for (int t = 0; t < count; t += 2) {
        const float x = static_cast<float>((t / 2) % side);
        const float y = static_cast<float>((t / 2) / side);
        addTriangle(p, x, y, x + 1.0f, y, x + 1.0f, y + 1.0f);
        if (t + 1 < count) {
            addTriangle(p, x, y, x + 1.0f, y + 1.0f, x, y + 1.0f);
        }
    }
    return p;
}

// Faces from a hundredth to a few units long, some of them slivers, spread
// over a wall that holds them with room to spare; every nth laid again
// inside an earlier one when laidOn is n (0: none).
Pose scattered(int count, int laidOn) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Pose p;
    const float side = 3.0f * std::sqrt(static_cast<float>(count));
    for (int t = 0; t < count; ++t) {
        if (laidOn > 0 && t % laidOn == laidOn - 1) {
            const size_t k = 9 * static_cast<size_t>(unit(random) * static_cast<float>(t - 1));
            const float cx = (p[k] + p[k + 3] + p[k + 6]) / 3.0f, cy = (p[k + 1] + p[k + 4] + p[k + 7]) / 3.0f;
            addTriangle(p, cx, cy, (cx + p[k]) / 2.0f, (cy + p[k + 1]) / 2.0f, (cx + p[k + 3]) / 2.0f,
                        (cy + p[k + 4]) / 2.0f);
            continue;
        }
        const float size = 0.01f * std::pow(300.0f, unit(random) * unit(random));
        const float thin = unit(random) < 0.1f ? 0.02f : 1.0f;
        const float x = side * unit(random), y = side * unit(random);
        addTriangle(p, x, y, x + size, y, x + size * unit(random), y + thin * size);
    }
    return p;
}

// Slices of a disc round its centre.
Pose disc(int count) {
    Pose p;
    for (int t = 0; t < count; ++t) {
        const double a0 = double{kFullTurn} * t / count, a1 = double{kFullTurn} * (t + 1) / count;
        addTriangle(p, 0.0f, 0.0f, static_cast<float>(std::cos(a0)), static_cast<float>(std::sin(a0)),
                    static_cast<float>(std::cos(a1)), static_cast<float>(std::sin(a1)));
    }
    return p;
}

// One face, count times.
Pose stacked(int count) {
    Pose p;
    for (int t = 0; t < count; ++t) {
        addTriangle(p, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    }
    return p;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void time(const char* label, const Pose& pose) {
    double best = 1e30;
    size_t marked = 0;
    for (int run = 0; run < 5; ++run) {
        const double start = secondsNow();
        const std::vector<bool> marks = markOverlappingFaces(pose);
        best = std::min(best, secondsNow() - start);
        marked = static_cast<size_t>(std::count(marks.begin(), marks.end(), true));
    }
    std::printf("%-22s %9zu %9zu %10.1f\n", label, pose.size() / 9, marked, best * 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (count < 1) {
        std::fprintf(stderr, "usage: %s [TRIANGLES]\n", argv[0]);
        return 2;
    }
    std::printf("%-22s %9s %9s %10s\n", "layout", "faces", "marked", "best ms");
    time("in a row", row(count));
    time("in a square", square(count));
    time("scattered", scattered(count, 0));
    time("scattered, some laid", scattered(count, 10));
    time("a disc's slices", disc(count));
    time("one face over and over", stacked(count));
    return 0;
}
