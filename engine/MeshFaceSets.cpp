/*
 * Sorts one part's vertices, a triangle at a time, into the lone and overlapping sets by that
 * triangle's mark in the whole mesh; verticesOf hands back either set.
 */
#include "engine/MeshFaceSets.h"

#include <cstddef>

void MeshFaceSets::split(const std::vector<bool>& marks, int32_t first, int32_t count) {
    alone.clear();
    overlapping.clear();
    for (int32_t v = first; v < first + count; v += 3) {
        const size_t triangle = static_cast<size_t>(v / 3);
        // A triangle past the end of marks counts as alone.
        std::vector<uint32_t>& set = triangle < marks.size() && marks[triangle] ? overlapping : alone;
        for (int32_t k = 0; k < 3; ++k) {
            set.push_back(static_cast<uint32_t>(v + k));
        }
    }
    if (overlapping.empty()) {
        // With no overlapping face the lone set is freed as well, so both end empty and isSplit is
        // false.
        std::vector<uint32_t>().swap(alone);
    }
}

const std::vector<uint32_t>& MeshFaceSets::verticesOf(MeshFaces faces) const {
    return faces == MeshFaces::overlapping ? overlapping : alone;
}
