/*
 * Buckets one plane's faces into a uniform grid: build widens each face's box, sizes the cells
 * from the median box size, then coarsens the grid until the cell count and the cell entries stay
 * within a bound per face. fill lays the faces into the cells in two counting passes, so each cell
 * lists its faces by ascending low x.
 */
#include "engine/PlaneGrid.h"

#include <cfloat>
#include <cmath>
#include <numeric>

namespace {

// The grid holds at most this many cells and entries a face, and this many
// more entries, so that a handful of large faces may each lie in several.
const uint64_t kCellsPerFace = 2;
const uint64_t kEntriesPerFace = 8;
const uint64_t kSpareEntries = 16;

// Rounds up, so a single cell stays one and halving never reaches zero.
uint32_t halved(uint32_t n) { return (n + 1) / 2; }

}  // namespace

uint32_t PlaneGrid::cellAlong(int axis, float v) const {
    const float at = (v - origin[axis]) * scale[axis];
    // Values below the origin, NaN, and any value on an axis of zero scale land in the first cell.
    if (!(at > 0.0f)) {
        return 0;
    }
    const float last = static_cast<float>(cells[axis] - 1);
    return at >= last ? cells[axis] - 1 : static_cast<uint32_t>(at);
}

uint64_t PlaneGrid::entryCount() const {
    uint64_t total = 0;
    for (const Box& box : boxes) {
        // Cell ranges are inclusive: a box from column 2 to column 4 takes 3 columns.
        const uint64_t across = cellAlong(0, box.high[0]) - cellAlong(0, box.low[0]) + 1;
        const uint64_t down = cellAlong(1, box.high[1]) - cellAlong(1, box.low[1]) + 1;
        total += across * down;
    }
    return total;
}

void PlaneGrid::build(const FlatFace* first, uint32_t count, float share) {
    boxes.resize(count);
    float low[2] = {FLT_MAX, FLT_MAX};
    float high[2] = {-FLT_MAX, -FLT_MAX};
    for (uint32_t f = 0; f < count; ++f) {
        const float largest = std::max(std::max(std::fabs(first[f].low[0]), std::fabs(first[f].high[0])),
                                       std::max(std::fabs(first[f].low[1]), std::fabs(first[f].high[1])));
        // The margin grows with the size of the coordinates: with share 0.001 and largest 9 it is
        // 0.01.
        const float margin = share * (1.0f + largest);
        for (int k = 0; k < 2; ++k) {
            boxes[f].low[k] = first[f].low[k] - margin;
            boxes[f].high[k] = first[f].high[k] + margin;
            low[k] = std::min(low[k], boxes[f].low[k]);
            high[k] = std::max(high[k], boxes[f].high[k]);
        }
    }
    // Cells as large as the median face, no more of them than about two a
    // face.
    for (int k = 0; k < 2; ++k) {
        sizes.resize(count);
        for (uint32_t f = 0; f < count; ++f) {
            sizes[f] = boxes[f].high[k] - boxes[f].low[k];
        }
        std::nth_element(sizes.begin(), sizes.begin() + count / 2, sizes.end());
        const double extent = static_cast<double>(high[k]) - static_cast<double>(low[k]);
        // With no faces, or a median box of zero size, one cell spans the axis; otherwise extent
        // 100 over median size 10 gives 10 cells, capped at the face count.
        const double across = sizes.empty() || !(sizes[count / 2] > 0.0f) ? 1.0 : extent / sizes[count / 2];
        cells[k] = static_cast<uint32_t>(std::max(1.0, std::min(std::ceil(across), static_cast<double>(count))));
        origin[k] = low[k];
    }
    // One cell more than two a face, so that even no faces keep one.
    while (static_cast<uint64_t>(cells[0]) * cells[1] > kCellsPerFace * count + 1) {
        cells[0] = halved(cells[0]);
        cells[1] = halved(cells[1]);
    }
    // Coarser while large faces would lie in too many cells.
    for (;;) {
        // Scale is recomputed on every pass because cellAlong, and so entryCount, depends on it.
        for (int k = 0; k < 2; ++k) {
            const float extent = high[k] - low[k];
            scale[k] = extent > 0.0f ? static_cast<float>(cells[k]) / extent : 0.0f;
        }
        if ((cells[0] == 1 && cells[1] == 1) || entryCount() <= kEntriesPerFace * count + kSpareEntries) {
            break;
        }
        cells[0] = halved(cells[0]);
        cells[1] = halved(cells[1]);
    }
    fill();
}

void PlaneGrid::fill() {
    order.resize(boxes.size());
    std::iota(order.begin(), order.end(), 0u);
    // Ties go to the lower index, so the order, and with it each cell's entries, does not depend
    // on how the sort breaks ties.
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
        return boxes[a].low[0] < boxes[b].low[0] || (boxes[a].low[0] == boxes[b].low[0] && a < b);
    });
    const uint32_t cellCount = cells[0] * cells[1];
    cellStart.assign(cellCount + 1, 0);
    // Each cell's count goes into the slot after it, so the prefix sum below turns the counts into
    // each cell's start and cellStart[cellCount] into the total.
    for (const Box& box : boxes) {
        for (uint32_t row = cellAlong(1, box.low[1]); row <= cellAlong(1, box.high[1]); ++row) {
            for (uint32_t column = cellAlong(0, box.low[0]); column <= cellAlong(0, box.high[0]); ++column) {
                ++cellStart[row * cells[0] + column + 1];
            }
        }
    }
    std::partial_sum(cellStart.begin(), cellStart.end(), cellStart.begin());
    entries.resize(cellStart[cellCount]);
    cursor.assign(cellStart.begin(), cellStart.end() - 1);
    // Placing the faces in low-x order keeps every cell's list sorted by low x, which the early
    // break in forEachNearPair relies on.
    for (uint32_t f : order) {
        const Box& box = boxes[f];
        for (uint32_t row = cellAlong(1, box.low[1]); row <= cellAlong(1, box.high[1]); ++row) {
            for (uint32_t column = cellAlong(0, box.low[0]); column <= cellAlong(0, box.high[0]); ++column) {
                entries[cursor[row * cells[0] + column]++] = f;
            }
        }
    }
}
