// The overlap marks of every pose of every mesh the game ships, checked
// against comparing every pair of faces of a plane.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FaceOverlap.h"
#include "engine/MemoryReader.h"
#include "engine/MeshFileLayout.h"
#include "support/PairwiseFaceMarks.h"

namespace {

int32_t readI32(MemoryReader& reader) { return static_cast<int32_t>(reader.readU32()); }

// The keyframe poses of the mesh file at path, with positions scaled as the
// game's loader scales them; none for a file that is not a mesh.
std::vector<std::vector<float>> posesOf(const std::string& path) {
    MemoryReader reader;
    reader.loadFile(path.c_str());
    std::vector<std::vector<float>> poses;
    for (char c : kMeshMagic) {
        if (reader.failed() || reader.readByte() != static_cast<uint8_t>(c)) {
            return poses;
        }
    }
    const int32_t vertices = readI32(reader);
    for (int32_t k = 0; k < 2 * vertices; ++k) {
        reader.readU32();
    }
    const int32_t frames = readI32(reader);
    for (int32_t f = 0; f < frames && !reader.failed(); ++f) {
        reader.readU32();
        std::vector<float> pose(3 * static_cast<size_t>(vertices));
        for (float& v : pose) {
            v = meshFixedToFloat(readI32(reader));
        }
        for (int32_t k = 0; k < kMeshNormalBytes * vertices; ++k) {
            reader.readByte();
        }
        poses.push_back(pose);
    }
    return reader.failed() ? std::vector<std::vector<float>>() : poses;
}

}  // namespace

TEST(FaceMarksOfContent, EveryPoseIsMarkedAsComparingEveryPairMarksIt) {
    const std::string generated = std::string(QV_BUILD_DIR) + "/res";
    ASSERT_EQ(0, access((generated + "/0/65.dat").c_str(), R_OK)) << "the default build generates res/";
    int meshes = 0;
    int posesWithMarks = 0;
    for (int n = 0; n < 400; ++n) {
        const std::vector<std::vector<float>> poses = posesOf(generated + "/" + std::to_string(n) + ".dat");
        meshes += poses.empty() ? 0 : 1;
        for (size_t f = 0; f < poses.size(); ++f) {
            const std::vector<bool> marks = markOverlappingFaces(poses[f]);
            ASSERT_EQ(pairwiseFaceMarks(poses[f]), marks) << "mesh " << n << ", keyframe " << f;
            posesWithMarks += facesOverlapInOnePlane(poses[f]) ? 1 : 0;
        }
    }
    EXPECT_GT(meshes, 100);
    EXPECT_GT(posesWithMarks, 20);
}
