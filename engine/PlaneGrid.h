#ifndef QUENDRALVOSS_ENGINE_PLANEGRID_H
#define QUENDRALVOSS_ENGINE_PLANEGRID_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/FlatFace.h"

// The faces of one plane bucketed into a grid over their boxes, so that only
// faces whose boxes come near each other are ever compared: the work grows
// with the faces and with the pairs of them that lie close, not with the
// square of the faces. The cells take the faces' typical size and are made
// coarser until the faces lie in few cells each; within a cell the faces
// keep the order of their boxes' low x, so a sweep along x finds the near
// ones however many share a cell.
class PlaneGrid {
public:
    // Buckets the count faces from first, each box widened on every side by
    // share of its largest coordinate plus one. The storage is kept for the
    // next plane.
    void build(const FlatFace* first, uint32_t count, float share);
    // Calls visit(a, b) once for every pair of faces whose widened boxes meet
    // (touching counts), a and b their indices from first, a the one whose
    // box begins lower along the first axis (the lower index on a tie).
    // Each pair of faces it weighs in a cell is a look, taken off looks; when
    // none are left it stops part way and gives false.
    template <typename Visit>
    bool forEachNearPair(uint64_t& looks, Visit visit) const;

    // The columns and rows of the grid last built.
    uint32_t columns() const { return cells[0]; }
    uint32_t rows() const { return cells[1]; }

private:
    struct Box {
        float low[2];
        float high[2];
    };

    // The column (axis 0) or row (axis 1) that holds coordinate v; never
    // lower for a higher v.
    uint32_t cellAlong(int axis, float v) const;
    // The entries the faces take in the grid as it is sized now.
    uint64_t entryCount() const;
    void fill();

    float origin[2] = {0.0f, 0.0f};
    float scale[2] = {0.0f, 0.0f};
    uint32_t cells[2] = {0, 0};
    std::vector<Box> boxes;
    // The faces by their box's low x (ties by index).
    std::vector<uint32_t> order;
    // Cell by cell (row after row), the faces in the order above: cell c's
    // are entries[cellStart[c]] up to entries[cellStart[c + 1]].
    std::vector<uint32_t> cellStart;
    std::vector<uint32_t> entries;
    std::vector<uint32_t> cursor;
    std::vector<float> sizes;
};

template <typename Visit>
bool PlaneGrid::forEachNearPair(uint64_t& looks, Visit visit) const {
    for (uint32_t row = 0; row < cells[1]; ++row) {
        for (uint32_t column = 0; column < cells[0]; ++column) {
            const uint32_t cell = row * cells[0] + column;
            const uint32_t end = cellStart[cell + 1];
            for (uint32_t i = cellStart[cell]; i < end; ++i) {
                const Box& a = boxes[entries[i]];
                for (uint32_t j = i + 1; j < end; ++j) {
                    if (looks == 0) {
                        return false;
                    }
                    --looks;
                    const Box& b = boxes[entries[j]];
                    if (b.low[0] > a.high[0]) {
                        break;
                    }
                    if (b.low[1] > a.high[1] || b.high[1] < a.low[1]) {
                        continue;
                    }
                    // Both boxes reach every cell over the corner where they
                    // begin to meet (b's low x, the higher low y): the pair
                    // is taken in that cell alone.
                    if (cellAlong(0, b.low[0]) == column && cellAlong(1, std::max(a.low[1], b.low[1])) == row) {
                        visit(entries[i], entries[j]);
                    }
                }
            }
        }
    }
    return true;
}

#endif
