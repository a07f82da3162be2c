#ifndef QUENDRALVOSS_TESTS_SUPPORT_PAIRWISEFACEMARKS_H
#define QUENDRALVOSS_TESTS_SUPPORT_PAIRWISEFACEMARKS_H

#include <cstdint>
#include <map>
#include <vector>

#include "engine/FlatFace.h"
#include "engine/PlaneNumbers.h"

// The overlap marks of a pose found the slow way, every face of a plane
// compared with every other: what markOverlappingFaces must give. The faces
// are grouped by their planes' keys in an ordered map.
inline std::vector<bool> pairwiseFaceMarks(const std::vector<float>& positions) {
    std::map<PlaneKey, std::vector<FlatFace>> planes;
    for (size_t t = 0; t < positions.size() / 9; ++t) {
        PlaneKey key;
        if (planeKeyOf(&positions[9 * t], key)) {
            planes[key].push_back(FlatFace::lay(static_cast<uint32_t>(t), &positions[9 * t], leaningOf(key)));
        }
    }
    std::vector<bool> marks(positions.size() / 9, false);
    for (const auto& plane : planes) {
        const std::vector<FlatFace>& faces = plane.second;
        for (size_t i = 0; i < faces.size(); ++i) {
            for (size_t j = i + 1; j < faces.size(); ++j) {
                if (faces[i].overlaps(faces[j])) {
                    marks[faces[i].triangle] = true;
                    marks[faces[j].triangle] = true;
                }
            }
        }
    }
    return marks;
}

#endif
