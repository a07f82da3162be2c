#ifndef QUENDRALVOSS_ENGINE_MESHFACES_H
#define QUENDRALVOSS_ENGINE_MESHFACES_H

// Which faces of a mesh a draw covers: all of them, or only those that share
// an area of their plane with another face (overlapping).
enum class MeshFaces { all, overlapping };

#endif
