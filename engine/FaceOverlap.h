#ifndef QUENDRALVOSS_ENGINE_FACEOVERLAP_H
#define QUENDRALVOSS_ENGINE_FACEOVERLAP_H

#include <cstdint>
#include <vector>

#include "engine/FlatFace.h"

// Positions are a mesh pose: 3 floats a vertex, 3 vertices a triangle.
//
// Two triangles overlap when they face the same way in one plane and cover a
// common area there: a strip laid onto a wall, say. Both pass a less-or-equal
// depth test, so a pass blended over such a mesh lands on those pixels twice.
// A face and its back do not count: with back faces culled only one of them
// is drawn from any side. Triangles without area are left out.

// The triangles with an area that share their plane with another, laid flat
// and grouped by that plane (planes closer than a small step count as one),
// each plane's faces in the triangles' order and laid flat the same way:
// plane p's faces are faces[planeStarts[p]] up to faces[planeStarts[p + 1]].
void groupFacesByPlane(const std::vector<float>& positions, std::vector<FlatFace>& faces,
                       std::vector<uint32_t>& planeStarts);
// Whether some triangle overlaps another.
bool facesOverlapInOnePlane(const std::vector<float>& positions);
// Per triangle of positions, whether it overlaps another.
std::vector<bool> markOverlappingFaces(const std::vector<float>& positions);
// Sets marks[t] (marks holding one per triangle) for every triangle t that
// overlaps another; the other marks stay as they are.
void addOverlappingFaces(const std::vector<float>& positions, std::vector<bool>& marks);

#endif
