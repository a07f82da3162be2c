/*
 * Loads keyframed triangle meshes and draws them with fixed-function OpenGL. load parses the file
 * into per-keyframe positions and normals. It then finds a bounding sphere, cuts large meshes into
 * clusters with their own spheres, and marks triangles that overlap another in one plane through
 * FaceOverlap. A single-keyframe mesh is compiled into display lists, after which its frame arrays
 * are freed. Other meshes are posed by blending two keyframes into work arrays cached by time.
 * MeshFaces selects all faces, those alone or the overlapping ones, and drawInView skips clusters
 * outside the frustum.
 */
#include "engine/Mesh.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/FaceOverlap.h"
#include "engine/MemoryReader.h"
#include "engine/MeshFileLayout.h"
#include "engine/Random.h"
#include "engine/VertexCounter.h"
#include "engine/ViewFrustum.h"

namespace {

// A failed read returns 0, so callers must check reader.failed() rather than the value.
int32_t readI32(MemoryReader& reader) { return static_cast<int32_t>(reader.readU32()); }

// The little-endian signed word at p.
int32_t wordAt(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Bytes left to read.
int64_t remaining(const MemoryReader& reader) {
    // Widening to 64 bits keeps the difference exact for any two 32-bit values.
    return static_cast<int64_t>(reader.getLength()) - static_cast<int64_t>(reader.getPosition());
}

// Empties v and gives its memory back.
template <typename T>
void releaseVector(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

// Meshes at least this large (radius and vertices) are kept in clusters of
// nearby triangles: a view of a room-sized mesh takes in only part of it.
const float kClusteredRadius = 6.0f;
const int32_t kClusteredVertices = 3000;
// A cluster grows while its box stays within this size, and at least to this
// many triangles, so that the clusters stay few.
const float kClusterExtent = 4.0f;
const int32_t kClusterMinTriangles = 128;

// A weight of 0 gives a and 1 gives b: a = 2, b = 4 and f = 0.25 give 2.5.
void blendInto(float* out, const float* a, const float* b, float f, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        out[k] = a[k] * (1.0f - f) + b[k] * f;
    }
}

}  // namespace

// A boundsRadius of -1 means no bounds yet; clear restores these same starting values.
Mesh::Mesh()
    : frameCount(0),
      vertexCount(0),
      lastTime(-1.0f),
      displayList(0),
      boundsCentre(0.0f, 0.0f, 0.0f),
      boundsRadius(-1.0f),
      wholeListsWaiting(0),
      overlappingFaces(false) {}

Mesh::~Mesh() { clear(); }

void Mesh::clear() {
    releaseVector(framePositions);
    releaseVector(frameNormals);
    releaseVector(keyTimes);
    releaseVector(texCoords);
    releaseVector(workPositions);
    releaseVector(workNormals);
    // The lists must be deleted before clusters and faceSets are released, because listCount() is
    // derived from them; reversed, the wrong number of lists would be deleted.
    if (displayList != 0) {
        glDeleteLists(displayList, listCount());
    }
    releaseVector(clusters);
    releaseVector(faceSets);
    releaseVector(wholeListWaiting);
    wholeListsWaiting = 0;
    frameCount = 0;
    vertexCount = 0;
    lastTime = -1.0f;
    displayList = 0;
    boundsCentre.set(0.0f, 0.0f, 0.0f);
    boundsRadius = -1.0f;
    overlappingFaces = false;
}

// The mesh is cleared first, so a failed load leaves it empty. The steps after parsing run in
// order: clusters need boundsRadius, the face sets follow the clusters, and compile comes last
// because it frees the frame arrays. Only single-keyframe meshes are compiled.
bool Mesh::load(const char* path) {
    clear();
    if (!path || path[0] == '\0') {
        return false;
    }
    MemoryReader reader;
    reader.loadFile(path);
    if (reader.failed()) {
        return false;
    }
    const bool parsed = parse(reader);
    reader.release();
    if (!parsed) {
        clear();
        return false;
    }
    findBounds();
    findClusters();
    findOverlappingFaces();
    if (frameCount == 1) {
        compile();
    }
    return true;
}

bool Mesh::parse(MemoryReader& reader) {
    for (int k = 0; k < kMeshMagicBytes; ++k) {
        // failed() is checked as well, because a read past the end returns 0, which would match a
        // zero magic byte.
        if (reader.readByte() != static_cast<uint8_t>(kMeshMagic[k]) || reader.failed()) {
            return false;
        }
    }
    const int32_t v = readI32(reader);
    // The vertex count must be positive and a multiple of three, so that it holds whole triangles.
    if (reader.failed() || v < 1 || v % 3 != 0) {
        return false;
    }
    // The counts come from the file: check them against its length before
    // allocating, so a corrupt count cannot ask for gigabytes.
    if (int64_t{kMeshTexCoordBytes} * v > remaining(reader)) {
        return false;
    }
    vertexCount = v;
    // Each section is taken from the buffer whole and decoded from there.
    const uint8_t* uv = reader.readBlock(kMeshTexCoordBytes * v);
    if (!uv) {
        return false;
    }
    texCoords.resize(2 * static_cast<size_t>(v));
    for (size_t k = 0; k < texCoords.size(); k += 2) {
        texCoords[k] = meshFixedToFloat(wordAt(uv + kMeshWordBytes * k));
        // The second coordinate is stored flipped, as 1 minus the value.
        texCoords[k + 1] = 1.0f - meshFixedToFloat(wordAt(uv + kMeshWordBytes * (k + 1)));
    }
    const int32_t f = readI32(reader);
    if (reader.failed() || f < 1) {
        return false;
    }
    // One record fits in the file, so its size fits in 32 bits.
    const int64_t recordBytes = meshRecordBytes(v);
    // recordBytes is 64-bit, so the product of frames and record size cannot overflow before the
    // comparison.
    if (f * recordBytes > remaining(reader)) {
        return false;
    }
    const size_t floats = 3 * static_cast<size_t>(v);
    keyTimes.resize(static_cast<size_t>(f));
    framePositions.assign(static_cast<size_t>(f), std::vector<float>(floats));
    frameNormals.assign(static_cast<size_t>(f), std::vector<float>(floats));
    frameCount = f;
    float previous = 0.0f;
    for (int32_t k = 0; k < f; ++k) {
        const uint8_t* record = reader.readBlock(static_cast<int32_t>(recordBytes));
        if (!record) {
            return false;
        }
        const float time = meshFixedToFloat(wordAt(record));
        // Key times must be non-negative and never decrease; chooseFrames relies on this order to
        // find the keys around a time.
        if (time < 0.0f || time < previous) {
            return false;
        }
        keyTimes[k] = time;
        previous = time;
        const uint8_t* positions = record + kMeshKeyTimeBytes;
        // In each record the normals follow the positions, one signed byte per float.
        const uint8_t* normals = positions + kMeshWordBytes * floats;
        float* position = framePositions[k].data();
        float* normal = frameNormals[k].data();
        for (size_t n = 0; n < floats; ++n) {
            position[n] = meshFixedToFloat(wordAt(positions + kMeshWordBytes * n));
            normal[n] = meshNormalToFloat(static_cast<int8_t>(normals[n]));
        }
    }
    // The work arrays hold one posed frame, whether blended or about to be compiled.
    workPositions.resize(floats);
    workNormals.resize(floats);
    return true;
}

// The sphere covers every keyframe, so it bounds the mesh in any pose.
void Mesh::findBounds() { sphereOf(0, vertexCount, boundsCentre, boundsRadius); }

// Takes the box over vertices first to first + count of every keyframe; the centre is its middle,
// so x from -1 to 3 gives 1. The radius is the farthest of those vertices from that centre.
void Mesh::sphereOf(int32_t first, int32_t count, Vec3& centre, float& radius) const {
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    const size_t from = 3 * static_cast<size_t>(first);
    const size_t to = from + 3 * static_cast<size_t>(count);
    for (const std::vector<float>& frame : framePositions) {
        for (size_t n = from; n < to; n += 3) {
            for (size_t k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], frame[n + k]);
                high[k] = std::max(high[k], frame[n + k]);
            }
        }
    }
    centre.set(0.5f * (low[0] + high[0]), 0.5f * (low[1] + high[1]), 0.5f * (low[2] + high[2]));
    // The farthest vertex from the centre as stored, in double precision and
    // rounded up, so no vertex lies outside even by a rounding.
    const double c[3] = {centre.x, centre.y, centre.z};
    double farthest = 0.0;
    for (const std::vector<float>& frame : framePositions) {
        for (size_t n = from; n + 2 < to; n += 3) {
            double squared = 0.0;
            for (size_t k = 0; k < 3; ++k) {
                const double d = static_cast<double>(frame[n + k]) - c[k];
                squared += d * d;
            }
            farthest = std::max(farthest, squared);
        }
    }
    // nextafter rounds the radius up by one float step, so no vertex lies outside by a rounding.
    radius = std::nextafter(static_cast<float>(std::sqrt(farthest)), FLT_MAX);
}

void Mesh::findClusters() {
    clusters.clear();
    // A mesh below either the radius or the vertex threshold stays one part, with no clusters.
    if (boundsRadius < kClusteredRadius || vertexCount < kClusteredVertices) {
        return;
    }
    // Greedy over the triangles in order: a cluster closes once it holds
    // enough triangles and the next one would stretch its box (over every
    // keyframe) beyond the size.
    float low[3] = {0.0f, 0.0f, 0.0f};
    float high[3] = {0.0f, 0.0f, 0.0f};
    int32_t first = 0;
    for (int32_t v = 0; v < vertexCount; v += 3) {
        float tLow[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
        float tHigh[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
        for (const std::vector<float>& frame : framePositions) {
            for (size_t n = 3 * static_cast<size_t>(v); n < 3 * static_cast<size_t>(v + 3); n += 3) {
                for (size_t k = 0; k < 3; ++k) {
                    tLow[k] = std::min(tLow[k], frame[n + k]);
                    tHigh[k] = std::max(tHigh[k], frame[n + k]);
                }
            }
        }
        float extent = 0.0f;
        for (int k = 0; k < 3; ++k) {
            extent = std::max(extent, std::max(high[k], tHigh[k]) - std::min(low[k], tLow[k]));
        }
        // The cluster grows while it holds fewer than 128 triangles (384 vertices) or while the
        // widened box stays within 4. Past 128 triangles, a triangle that would stretch the box to
        // 4.5 starts a new cluster.
        if (v == first || (v - first < 3 * kClusterMinTriangles || extent <= kClusterExtent)) {
            for (int k = 0; k < 3; ++k) {
                low[k] = v == first ? tLow[k] : std::min(low[k], tLow[k]);
                high[k] = v == first ? tHigh[k] : std::max(high[k], tHigh[k]);
            }
            continue;
        }
        // Closes the cluster before this triangle; the new cluster's box starts as this
        // triangle's.
        clusters.push_back(Cluster{first, v - first, Vec3(), 0.0f});
        first = v;
        for (int k = 0; k < 3; ++k) {
            low[k] = tLow[k];
            high[k] = tHigh[k];
        }
    }
    clusters.push_back(Cluster{first, vertexCount - first, Vec3(), 0.0f});
    // A single cluster culls nothing beyond the mesh's own sphere, so it is dropped and the mesh
    // draws as one part.
    if (clusters.size() == 1) {
        clusters.clear();
        return;
    }
    // Each cluster's sphere spans all keyframes, so culling by it holds for every pose.
    for (Cluster& c : clusters) {
        sphereOf(c.first, c.count, c.centre, c.radius);
    }
}

void Mesh::findOverlappingFaces() {
    faceSets.clear();
    // Every pose blends two keyframes, and faces that overlap in one keyframe
    // may lie apart in the first (a prop that unfolds, a hat put on): all are
    // looked at, but for a keyframe that repeats the one before it.
    std::vector<bool> marks(static_cast<size_t>(vertexCount / 3), false);
    FaceOverlap overlap;
    for (int32_t k = 0; k < frameCount; ++k) {
        // A keyframe equal to the one before it would give the same marks, so it is skipped.
        if (k == 0 || framePositions[k] != framePositions[k - 1]) {
            overlap.addOverlappingFaces(framePositions[k], marks);
        }
    }
    overlappingFaces = std::find(marks.begin(), marks.end(), true) != marks.end();
    if (!overlappingFaces) {
        return;
    }
    // One face set per part, each built from the marks over that part's vertex range.
    faceSets.resize(static_cast<size_t>(partCount()));
    for (size_t k = 0; k < faceSets.size(); ++k) {
        if (clusters.empty()) {
            faceSets[k].split(marks, 0, vertexCount);
        } else {
            faceSets[k].split(marks, clusters[k].first, clusters[k].count);
        }
    }
}

int32_t Mesh::partCount() const { return clusters.empty() ? 1 : static_cast<int32_t>(clusters.size()); }

// One list per part, or three per part when any faces overlap: 4 clusters with overlaps need 12
// lists.
int32_t Mesh::listCount() const { return partCount() * (faceSets.empty() ? 1 : 3); }

// Whole lists come first, at displayList + part; split lists follow, two per part. With 4 parts,
// part 1's whole list is displayList + 1, its alone list + 6 and its overlapping list + 7. Asking
// for all faces, or for a part that is not split, gives the whole list.
uint32_t Mesh::listOf(int32_t part, MeshFaces faces) const {
    const uint32_t k = static_cast<uint32_t>(part);
    if (faces == MeshFaces::all || faceSets.empty() || !faceSets[k].isSplit()) {
        return displayList + k;
    }
    const uint32_t split = displayList + static_cast<uint32_t>(partCount()) + 2 * k;
    return faces == MeshFaces::alone ? split : split + 1;
}

// For a part that is not split, overlapping draws nothing, while alone falls through and draws the
// whole part, since all its faces are alone. A split part's whole list is compiled on first use.
void Mesh::drawPart(int32_t part, MeshFaces faces) {
    const size_t k = static_cast<size_t>(part);
    const bool split = !faceSets.empty() && faceSets[k].isSplit();
    if (faces == MeshFaces::overlapping && !split) {
        return;
    }
    if (faces != MeshFaces::all && split) {
        const std::vector<uint32_t>& vertices = faceSets[k].verticesOf(faces);
        if (displayList == 0) {
            drawWorkElements(vertices);
        } else {
            glCallList(listOf(part, faces));
            // The list's vertices are counted as submitted, just as drawWorkElements counts them.
            gVerticesSubmitted += static_cast<uint64_t>(vertices.size());
        }
        return;
    }
    const int32_t first = clusters.empty() ? 0 : clusters[k].first;
    const int32_t count = clusters.empty() ? vertexCount : clusters[k].count;
    if (displayList == 0) {
        drawWorkArrays(first, count);
        return;
    }
    if (!wholeListWaiting.empty() && wholeListWaiting[k]) {
        compileWholePart(part);
    }
    glCallList(listOf(part, MeshFaces::all));
    gVerticesSubmitted += static_cast<uint64_t>(count);
}

void Mesh::compileWholePart(int32_t part) {
    const size_t k = static_cast<size_t>(part);
    // Compiling submits nothing for drawing, so it is not counted.
    const uint64_t submitted = gVerticesSubmitted;
    // The work arrays still hold the pose compile left, and the frame arrays are gone, so this
    // list records that pose.
    glNewList(listOf(part, MeshFaces::all), GL_COMPILE);
    if (clusters.empty()) {
        drawWorkArrays(0, vertexCount);
    } else {
        drawWorkArrays(clusters[k].first, clusters[k].count);
    }
    glEndList();
    gVerticesSubmitted = submitted;
    wholeListWaiting[k] = false;
    // Once the last waiting whole list is compiled, no list needs the arrays, so they are freed.
    if (--wholeListsWaiting == 0) {
        releaseVector(texCoords);
        releaseVector(workPositions);
        releaseVector(workNormals);
    }
}

// Compiles every list from one pose; a mesh with lists draws only through them and never poses
// again.
void Mesh::compile() {
    const GLuint list = glGenLists(listCount());
    // Without a list (OpenGL gave no name) the arrays stay and the mesh draws
    // from them.
    if (list == 0) {
        return;
    }
    displayList = list;
    // Compiling submits nothing for drawing, so it is not counted. The pose
    // is drawClamped's at time 0.
    const uint64_t submitted = gVerticesSubmitted;
    // The same time clamping as drawClamped, applied to time 0.
    pose(std::min(std::max(0.0f, keyTimes[0]), keyTimes[frameCount - 1]));
    // This stays empty when no faces overlap; drawPart checks for that before indexing it.
    wholeListWaiting.assign(faceSets.size(), false);
    for (int32_t part = 0; part < partCount(); ++part) {
        const size_t k = static_cast<size_t>(part);
        if (faceSets.empty() || !faceSets[k].isSplit()) {
            const int32_t first = clusters.empty() ? 0 : clusters[k].first;
            glNewList(listOf(part, MeshFaces::all), GL_COMPILE);
            drawWorkArrays(first, clusters.empty() ? vertexCount : clusters[k].count);
            glEndList();
            continue;
        }
        // A split part: its two sets now, the whole of it when first asked
        // for (compileWholePart), so that its geometry is compiled once at
        // load.
        glNewList(listOf(part, MeshFaces::alone), GL_COMPILE);
        drawWorkElements(faceSets[k].alone);
        glEndList();
        glNewList(listOf(part, MeshFaces::overlapping), GL_COMPILE);
        drawWorkElements(faceSets[k].overlapping);
        glEndList();
        wholeListWaiting[k] = true;
        ++wholeListsWaiting;
    }
    gVerticesSubmitted = submitted;
    // Only the counts, the key times, the clusters and the sets stay; the
    // lists hold the geometry. The pose stays too while a split part's whole
    // list waits.
    releaseVector(framePositions);
    releaseVector(frameNormals);
    if (wholeListsWaiting == 0) {
        releaseVector(texCoords);
        releaseVector(workPositions);
        releaseVector(workNormals);
    }
}

float Mesh::wrapTime(float t) const {
    const float last = keyTimes[frameCount - 1];
    // A last key of 0 means every time maps to 0; otherwise the time goes through wrapPositive
    // against the last key.
    return last == 0.0f ? 0.0f : wrapPositive(t, last);
}

// a ends at the last key at or before t, and b at the first key at or after it. With keys 0, 1 and
// 2: t = 1.5 gives a = 1, b = 2 and f = 0.5; t = 1 gives a = b = 1 and f = 1.
void Mesh::chooseFrames(float t, int32_t& a, int32_t& b, float& f) const {
    const int32_t n = frameCount;
    a = n - 1;
    b = n - 1;
    for (int32_t i = 0, j = n - 1; i < n; ++i, --j) {
        if (keyTimes[i] <= t) {
            a = i;
        }
        if (keyTimes[j] >= t) {
            b = j;
        }
    }
    // a is still n - 1 when no key lies at or before t, or when t reaches the last key; in the
    // second case b is n - 1 too, so f has no effect. With keys 0.5, 1 and 2, t = 0.25 gives a =
    // 2, b = 0 and f = 0.5.
    if (a == n - 1) {
        // Before the first key (or a single frame): loop from the last
        // keyframe towards the first over [0, first key].
        f = keyTimes[b] == 0.0f ? 1.0f : t / keyTimes[b];
        return;
    }
    const float d = keyTimes[b] - keyTimes[a];
    // Equal keys give a zero span, and frame b is taken.
    f = d == 0.0f ? 1.0f : (t - keyTimes[a]) / d;
}

void Mesh::enableWorkArrays() const {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, workPositions.data());
    glNormalPointer(GL_FLOAT, 0, workNormals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    // Normals blended between keyframes or decoded from bytes need not be unit length, so
    // GL_NORMALIZE rescales them.
    glEnable(GL_NORMALIZE);
}

// Turns off each state enableWorkArrays set, so later drawing does not read these arrays.
void Mesh::disableWorkArrays() {
    glDisable(GL_NORMALIZE);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void Mesh::drawWorkArrays(int32_t first, int32_t count) {
    enableWorkArrays();
    glDrawArrays(GL_TRIANGLES, first, count);
    gVerticesSubmitted += static_cast<uint64_t>(count);
    disableWorkArrays();
}

// The entries are vertex numbers into the work arrays; an empty set draws nothing and counts
// nothing.
void Mesh::drawWorkElements(const std::vector<uint32_t>& vertices) {
    if (vertices.empty()) {
        return;
    }
    enableWorkArrays();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size()), GL_UNSIGNED_INT, vertices.data());
    gVerticesSubmitted += static_cast<uint64_t>(vertices.size());
    disableWorkArrays();
}

void Mesh::pose(float t) {
    const float wrapped = wrapTime(t);
    // The blend is recomputed only when the wrapped time changes; drawBlended sets lastTime to
    // -FLT_MAX to force the next recompute.
    if (wrapped != lastTime) {
        lastTime = wrapped;
        int32_t a = 0;
        int32_t b = 0;
        float f = 0.0f;
        chooseFrames(wrapped, a, b, f);
        blendInto(workPositions.data(), framePositions[a].data(), framePositions[b].data(), f, 3 * vertexCount);
        blendInto(workNormals.data(), frameNormals[a].data(), frameNormals[b].data(), f, 3 * vertexCount);
    }
}

void Mesh::draw(float t, MeshFaces faces) {
    if (frameCount == 0) {
        return;
    }
    // Without lists, drawing all faces is one call over every vertex, whatever the clusters; a
    // face selection goes part by part.
    if (displayList == 0) {
        pose(t);
        if (faces == MeshFaces::all) {
            drawWorkArrays(0, vertexCount);
            return;
        }
    }
    for (int32_t k = 0; k < partCount(); ++k) {
        drawPart(k, faces);
    }
}

// An unclustered mesh draws whole. With lists or a face selection, each cluster is culled on its
// own. Otherwise visible clusters next to each other are merged: with clusters 0, 1 and 3 visible
// and 2 hidden, there are two draw calls.
void Mesh::drawInView(float t, const ViewFrustum& view, MeshFaces faces) {
    if (frameCount == 0) {
        return;
    }
    if (clusters.empty()) {
        draw(t, faces);
        return;
    }
    if (displayList != 0 || faces != MeshFaces::all) {
        if (displayList == 0) {
            pose(t);
        }
        for (size_t k = 0; k < clusters.size(); ++k) {
            if (!view.excludesSphere(clusters[k].centre, clusters[k].radius)) {
                drawPart(static_cast<int32_t>(k), faces);
            }
        }
        return;
    }
    pose(t);
    // Neighbouring clusters in view go to OpenGL as one run.
    int32_t runFirst = 0;
    int32_t runCount = 0;
    for (const Cluster& c : clusters) {
        if (view.excludesSphere(c.centre, c.radius)) {
            if (runCount > 0) {
                drawWorkArrays(runFirst, runCount);
            }
            runCount = 0;
            continue;
        }
        if (runCount == 0) {
            runFirst = c.first;
        }
        runCount += c.count;
    }
    if (runCount > 0) {
        drawWorkArrays(runFirst, runCount);
    }
}

void Mesh::drawClamped(float t) {
    if (frameCount == 0) {
        return;
    }
    const float first = keyTimes[0];
    const float last = keyTimes[frameCount - 1];
    // The time is clamped into the key range instead of wrapped: keys from 0 to 2 and t = 5 draw
    // the pose at 2.
    draw(t < first ? first : (t > last ? last : t));
}

// Blending needs both meshes to still hold their frame arrays, meaning neither is compiled, and to
// have equal vertex counts.
bool Mesh::canBlendWith(const Mesh& other) const {
    return displayList == 0 && other.displayList == 0 && frameCount != 0 && other.frameCount != 0 &&
           vertexCount == other.vertexCount;
}

// p weighs this mesh against the other: 1 gives this mesh alone and 0 the other. When the two
// cannot blend, the mesh with a weight of at least one half is drawn.
void Mesh::drawBlended(float tThis, float tOther, Mesh& other, float p) {
    if (!canBlendWith(other)) {
        if (p >= 0.5f) {
            draw(tThis);
        } else {
            other.draw(tOther);
        }
        return;
    }
    int32_t a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    float f1 = 0.0f, f2 = 0.0f;
    chooseFrames(wrapTime(tThis), a1, b1, f1);
    other.chooseFrames(other.wrapTime(tOther), a2, b2, f2);
    // The work arrays now hold a cross-fade, so the next plain draw must
    // recompute whatever its time.
    lastTime = -FLT_MAX;
    const int32_t count = 3 * vertexCount;
    for (int32_t k = 0; k < count; ++k) {
        const float mine = framePositions[a1][k] * (1.0f - f1) + framePositions[b1][k] * f1;
        const float theirs = other.framePositions[a2][k] * (1.0f - f2) + other.framePositions[b2][k] * f2;
        workPositions[k] = mine * p + theirs * (1.0f - p);
        const float mineN = frameNormals[a1][k] * (1.0f - f1) + frameNormals[b1][k] * f1;
        const float theirsN = other.frameNormals[a2][k] * (1.0f - f2) + other.frameNormals[b2][k] * f2;
        workNormals[k] = mineN * p + theirsN * (1.0f - p);
    }
    drawWorkArrays(0, vertexCount);
}

Vec3 Mesh::vertexAt(int32_t i, float t) const {
    // A bad index, an empty mesh or a compiled mesh, whose frame arrays are freed, gives the zero
    // vector. The work arrays are not touched.
    if (i < 0 || i >= vertexCount || frameCount == 0 || displayList != 0) {
        return Vec3(0.0f, 0.0f, 0.0f);
    }
    int32_t a = 0;
    int32_t b = 0;
    float f = 0.0f;
    chooseFrames(wrapTime(t), a, b, f);
    const float* pa = framePositions[a].data() + 3 * i;
    const float* pb = framePositions[b].data() + 3 * i;
    return Vec3(pa[0] * (1.0f - f) + pb[0] * f, pa[1] * (1.0f - f) + pb[1] * f, pa[2] * (1.0f - f) + pb[2] * f);
}

Vec3 Mesh::vertexAtBlended(int32_t i, float tThis, float tOther, Mesh& other, float p) {
    if (!canBlendWith(other)) {
        // As in drawBlended, this falls back to whichever mesh weighs at least one half.
        return p >= 0.5f ? vertexAt(i, tThis) : other.vertexAt(i, tOther);
    }
    if (i < 0 || i >= vertexCount) {
        return Vec3(0.0f, 0.0f, 0.0f);
    }
    lastTime = -FLT_MAX;
    const Vec3 mine = vertexAt(i, tThis);
    const Vec3 theirs = other.vertexAt(i, tOther);
    return Vec3(mine.x * p + theirs.x * (1.0f - p), mine.y * p + theirs.y * (1.0f - p),
                mine.z * p + theirs.z * (1.0f - p));
}
