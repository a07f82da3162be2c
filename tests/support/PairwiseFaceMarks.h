#ifndef QUENDRALVOSS_TESTS_SUPPORT_PAIRWISEFACEMARKS_H
#define QUENDRALVOSS_TESTS_SUPPORT_PAIRWISEFACEMARKS_H

#include <cstdint>
#include <vector>

#include "engine/FaceOverlap.h"

// The overlap marks of a pose found the slow way, every face of a plane
// compared with every other: what markOverlappingFaces must give.
inline std::vector<bool> pairwiseFaceMarks(const std::vector<float>& positions) {
    FaceOverlap overlap;
    overlap.groupFacesByPlane(positions);
    const std::vector<FlatFace>& faces = overlap.planeFaces();
    const std::vector<uint32_t>& planeStarts = overlap.planeStarts();
    std::vector<bool> marks(positions.size() / 9, false);
    for (size_t p = 0; p + 1 < planeStarts.size(); ++p) {
        for (uint32_t i = planeStarts[p]; i < planeStarts[p + 1]; ++i) {
            for (uint32_t j = i + 1; j < planeStarts[p + 1]; ++j) {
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
