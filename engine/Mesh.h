#ifndef QUENDRALVOSS_ENGINE_MESH_H
#define QUENDRALVOSS_ENGINE_MESH_H

#include <cstdint>
#include <vector>

#include "engine/MeshFaceSets.h"
#include "engine/Vec3.h"

class MemoryReader;
class ViewFrustum;

// A keyframe triangle mesh from a mesh resource file: positions and normals per
// keyframe, blended linearly at draw time over a looping animation, and one set
// of texture coordinates. A one-frame mesh is compiled into display lists at
// load time and keeps its counts, key times, bounds and face sets; its pose
// and texture coordinates only while a list of its is still to be compiled.
class Mesh {
public:
    // An empty mesh.
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Frees every array (releasing their memory) and the display list; the
    // mesh is empty again.
    void clear();
    // Loads the scrambled mesh file at path. False, leaving the mesh empty, on
    // an empty path, a missing or empty file, a wrong magic, bad counts or key
    // times, or a file too short for its counts.
    bool load(const char* path);
    // Draws the pose at time t (seconds) of the looping animation; texture,
    // colour and transform are the caller's. An empty mesh draws nothing.
    // faces picks all of them or one side of hasOverlappingFaces's split (for
    // a mesh without overlaps every face is alone); the faces of each set keep
    // their order.
    void draw(float t, MeshFaces faces = MeshFaces::all);
    // Draws at t clamped to the first and last key time.
    void drawClamped(float t);
    // Draws as draw does, leaving out the clusters that lie wholly outside
    // view (given in the mesh's own coordinates); the triangles drawn keep
    // their order, so the picture is the same as draw's.
    void drawInView(float t, const ViewFrustum& view, MeshFaces faces = MeshFaces::all);
    // Draws the cross-fade of this mesh at tThis (weight p) with other at
    // tOther (weight 1 - p); when the two cannot be blended (a display list,
    // no frames, different vertex counts) only the dominant one is drawn.
    void drawBlended(float tThis, float tOther, Mesh& other, float p);
    // Position of vertex i at time t; zero for a bad index, an empty mesh or a
    // compiled one. Leaves the drawing cache alone.
    Vec3 vertexAt(int32_t i, float t) const;
    // Position of vertex i in the cross-fade as drawBlended would draw it.
    Vec3 vertexAtBlended(int32_t i, float tThis, float tOther, Mesh& other, float p);

    // The keyframes (0 for an empty mesh) and the vertices, three a triangle.
    int32_t getFrameCount() const { return frameCount; }
    int32_t getVertexCount() const { return vertexCount; }
    // The frame count's key times, and per keyframe 3 * vertex count position
    // and normal values; 2 texture coordinates per vertex. All but the key
    // times are released once compiled, the texture coordinates once every
    // list is (see compileWholePart).
    const std::vector<float>& getKeyTimes() const { return keyTimes; }
    const std::vector<std::vector<float>>& getFramePositions() const { return framePositions; }
    const std::vector<std::vector<float>>& getFrameNormals() const { return frameNormals; }
    const std::vector<float>& getTexCoords() const { return texCoords; }

    // The pose last drawn, 3 floats a vertex (released once every list is
    // compiled), and the wrapped time it was computed for: -1 when fresh,
    // -FLT_MAX after a cross-fade.
    const std::vector<float>& getWorkPositions() const { return workPositions; }
    const std::vector<float>& getWorkNormals() const { return workNormals; }
    float getLastTime() const { return lastTime; }
    // The display list of a compiled mesh (the first of one per cluster), else 0.
    uint32_t getDisplayList() const { return displayList; }
    // A sphere in model space that holds every vertex of every keyframe, and
    // so every pose drawn between them; radius -1 for an empty mesh. Kept
    // when the mesh is compiled.
    const Vec3& getBoundsCentre() const { return boundsCentre; }
    float getBoundsRadius() const { return boundsRadius; }

    // A run of consecutive triangles that lie close together, with a sphere
    // over every keyframe.
    struct Cluster {
        int32_t first;  // first vertex
        int32_t count;  // vertices, a multiple of 3
        Vec3 centre;
        float radius;
    };
    // The runs, in order and covering every vertex, of a mesh large enough
    // that a view often sees only part of it; empty for the others.
    const std::vector<Cluster>& getClusters() const { return clusters; }
    // Whether two triangles of some keyframe lie in one plane over a common
    // area (facesOverlapInOnePlane), where a blended pass lands twice; the
    // faces that do in any keyframe are the overlapping ones of draw's split.
    bool hasOverlappingFaces() const { return overlappingFaces; }

    // Test seam: the work positions, writable, so that a test can mark them
    // and see whether the next draw recomputed them.
    std::vector<float>& workPositionsForTest() { return workPositions; }

private:
    // Brings t into one animation period.
    float wrapTime(float t) const;
    // The two keyframes a, b and the fraction f of b for the wrapped time t.
    void chooseFrames(float t, int32_t& a, int32_t& b, float& f) const;
    bool canBlendWith(const Mesh& other) const;
    bool parse(MemoryReader& reader);
    void findBounds();
    void findClusters();
    // The sphere over every keyframe of vertices first .. first + count - 1.
    void sphereOf(int32_t first, int32_t count, Vec3& centre, float& radius) const;
    void compile();
    // The sets of lone and overlapping faces of each part (cluster) from
    // every keyframe's marks, and hasOverlappingFaces.
    void findOverlappingFaces();
    // The clusters, or 1 for a mesh without them.
    int32_t partCount() const;
    int32_t listCount() const;
    // The display list of part's faces: one per part for all of them, then,
    // with overlapping faces, two more per part for its lone and its
    // overlapping faces. A part without overlapping faces draws its lone
    // faces from its whole list.
    uint32_t listOf(int32_t part, MeshFaces faces) const;
    // Draws part's faces from its list, or from the work arrays as posed.
    void drawPart(int32_t part, MeshFaces faces);
    // Compiles the list of all of a split part's faces from the pose kept for
    // it, the first time they are drawn together; once no such list waits, the
    // pose goes.
    void compileWholePart(int32_t part);
    // The work arrays' vertices of that list, in one call.
    void drawWorkElements(const std::vector<uint32_t>& vertices);
    // The work arrays as OpenGL's client arrays, and back off.
    void enableWorkArrays() const;
    static void disableWorkArrays();
    // Recomputes the work arrays for time t unless they hold it already.
    void pose(float t);
    void drawWorkArrays(int32_t first, int32_t count);

    int32_t frameCount;
    int32_t vertexCount;
    std::vector<float> keyTimes;
    std::vector<std::vector<float>> framePositions;
    std::vector<std::vector<float>> frameNormals;
    std::vector<float> texCoords;
    std::vector<float> workPositions;
    std::vector<float> workNormals;
    float lastTime;
    uint32_t displayList;
    Vec3 boundsCentre;
    float boundsRadius;
    std::vector<Cluster> clusters;
    // Per part, empty unless some faces overlap.
    std::vector<MeshFaceSets> faceSets;
    // Per split part of a compiled mesh, whether the list of all its faces is
    // still to be compiled: a joined object draws its two sets and never
    // needs it, so it is compiled only when asked for.
    std::vector<bool> wholeListWaiting;
    int32_t wholeListsWaiting;
    bool overlappingFaces;
};

#endif
