#ifndef QUENDRALVOSS_ENGINE_FLATFACE_H
#define QUENDRALVOSS_ENGINE_FLATFACE_H

#include <array>
#include <cstdint>

// One triangle of a mesh pose laid flat in its plane: its corners in the two
// coordinates left when the one its plane's normal leans on most is dropped,
// and the box around them.
struct FlatFace {
    typedef std::array<float, 2> Point;

    uint32_t triangle;  // the triangle's number in the mesh
    std::array<Point, 3> corners;
    Point low;
    Point high;

    // Lays the triangle at p (three vertices of 3 floats) flat, dropping
    // coordinate dropped (0 x, 1 y, 2 z).
    static FlatFace lay(uint32_t triangle, const float* p, int dropped);
    // Whether the two share an area of the plane: no edge of either
    // separates them. Faces that only touch along an edge or at a corner, to
    // within a small slack, do not.
    bool overlaps(const FlatFace& other) const;
};

#endif
