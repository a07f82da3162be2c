#ifndef QUENDRALVOSS_ENGINE_FACEOVERLAP_H
#define QUENDRALVOSS_ENGINE_FACEOVERLAP_H

#include <cstdint>
#include <vector>

#include "engine/FlatFace.h"
#include "engine/PlaneGrid.h"
#include "engine/PlaneNumbers.h"

// Positions are a mesh pose: 3 floats a vertex, 3 vertices a triangle.
//
// Two triangles overlap when they face the same way in one plane and cover a
// common area there: a strip laid onto a wall, say. Both pass a less-or-equal
// depth test, so a pass blended over such a mesh lands on those pixels twice.
// A face and its back do not count: with back faces culled only one of them
// is drawn from any side. Triangles without area are left out.
//
// FaceOverlap finds them pose after pose, keeping its working storage from
// one to the next, so that the keyframes of a mesh are looked at for the cost
// of their faces.
class FaceOverlap {
public:
    // Sets marks[t] (marks holding one per triangle) for every triangle t of
    // positions that overlaps another; the other marks stay as they are.
    // Sorting out a plane's faces may take 64 looks a face, and more from a
    // reserve of 65,536 for the pose; a plane whose faces crowd so that this
    // is not enough has every face marked.
    void addOverlappingFaces(const std::vector<float>& positions, std::vector<bool>& marks);

private:
    // Lays flat the triangles with an area that share their plane with
    // another, grouped by that plane, each plane's faces in the triangles'
    // order and laid flat without the coordinate the plane leans on most:
    // plane p's are faces[starts[p]] up to faces[starts[p + 1]].
    void groupFacesByPlane(const std::vector<float>& positions);

    PlaneNumbers numbers;
    std::vector<uint32_t> planeOfTriangle;
    // Per plane, where its next face goes; none for a plane of one face.
    std::vector<uint32_t> next;
    std::vector<FlatFace> faces;
    std::vector<uint32_t> starts;
    PlaneGrid grid;
};

// Whether some triangle of positions overlaps another.
bool facesOverlapInOnePlane(const std::vector<float>& positions);
// Per triangle of positions, whether it overlaps another (or lies in a
// crowded plane, as above).
std::vector<bool> markOverlappingFaces(const std::vector<float>& positions);

#endif
