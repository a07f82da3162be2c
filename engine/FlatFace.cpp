#include "engine/FlatFace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Triangles that only touch along an edge or at a corner do not overlap.
const float kTouching = 1e-5f;

// The lower and the higher of two finite values, as fmin and fmax give them
// but without a call.
float lower(float a, float b) { return b < a ? b : a; }
float higher(float a, float b) { return b > a ? b : a; }

// Whether an edge of s separates s and t: both on its two sides, at most
// touching.
bool edgeSeparates(const FlatFace& s, const FlatFace& t) {
    for (size_t e = 0; e < 3; ++e) {
        const FlatFace::Point& a = s.corners[e];
        const FlatFace::Point& b = s.corners[(e + 1) % 3];
        const float nx = a[1] - b[1], ny = b[0] - a[0];
        float sLow = INFINITY, sHigh = -INFINITY, tLow = INFINITY, tHigh = -INFINITY;
        for (size_t k = 0; k < 3; ++k) {
            const float ds = nx * s.corners[k][0] + ny * s.corners[k][1];
            const float dt = nx * t.corners[k][0] + ny * t.corners[k][1];
            sLow = lower(sLow, ds), sHigh = higher(sHigh, ds);
            tLow = lower(tLow, dt), tHigh = higher(tHigh, dt);
        }
        const float slack = kTouching * (std::fabs(nx) + std::fabs(ny)) * (1.0f + std::fabs(sHigh) + std::fabs(tHigh));
        if (sHigh <= tLow + slack || tHigh <= sLow + slack) {
            return true;
        }
    }
    return false;
}

}  // namespace

FlatFace FlatFace::lay(uint32_t triangle, const float* p, int dropped) {
    const int a = dropped == 0 ? 1 : 0;
    const int b = dropped == 2 ? 1 : 2;
    FlatFace face;
    face.triangle = triangle;
    face.corners = {Point{p[a], p[b]}, Point{p[3 + a], p[3 + b]}, Point{p[6 + a], p[6 + b]}};
    for (size_t k = 0; k < 2; ++k) {
        face.low[k] = std::min(std::min(face.corners[0][k], face.corners[1][k]), face.corners[2][k]);
        face.high[k] = std::max(std::max(face.corners[0][k], face.corners[1][k]), face.corners[2][k]);
    }
    return face;
}

bool FlatFace::overlaps(const FlatFace& other) const {
    return !edgeSeparates(*this, other) && !edgeSeparates(other, *this);
}
