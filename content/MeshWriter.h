#ifndef QUENDRALVOSS_CONTENT_MESHWRITER_H
#define QUENDRALVOSS_CONTENT_MESHWRITER_H

#include <cstdint>
#include <vector>

#include "content/KeyframeMesh.h"

// Encodes a mesh in the game's mesh file layout (engine/MeshFileLayout.h):
// UV pairs with v = 0 at the picture's bottom (the reader turns it into 1 - v
// because pictures are uploaded top row first), then per frame its key time,
// positions and unit normals. Returns an empty buffer when the mesh cannot be
// stored (no vertices, a count not divisible by 3, no frames).
std::vector<uint8_t> encodeMesh(const KeyframeMesh& mesh);

#endif
