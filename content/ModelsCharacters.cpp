// The animated characters: families share one build, so every mesh of a
// family has the same vertex order (cross-fades blend vertex by vertex), and
// the glow points sit at the vertices named in catalog/MarkerList.h.
#include "catalog/MarkerCatalog.h"
#include "catalog/ResourceCatalog.h"
#include "content/ModelsCharacters.h"

#include "content/Atlas.h"
#include "content/CostumeFigure.h"
#include "content/Figure.h"
#include "content/ModelKit.h"

namespace {

using modelkit::PoseKeys;
// One BonePose per Figure bone, indexed by the Figure bone constants. A default-constructed pose
// leaves every bone at BonePose's own defaults.
typedef std::vector<BonePose> Pose;

// Sitting with the legs turned forward by `legs` degrees and the knees
// bent back by `knees`, the hips lowered by `drop` (onto a chair seat, or
// down to the floor).
Pose sitPose(float drop, float legs = 85, float knees = 0) {
    // Only the legs, shins and root are set. For example, sitPose(0.72f) gives both legs a y
    // rotation of -85, the shins 0, and the root an offset of (-0.05, 0, -0.72).
    Pose p(Figure::BoneCount);
    p[Figure::LegL].rotation = V3(0, -legs, 0);
    p[Figure::LegR].rotation = V3(0, -legs, 0);
    p[Figure::ShinL].rotation = V3(0, knees, 0);
    p[Figure::ShinR].rotation = V3(0, knees, 0);
    p[Figure::Root].offset = V3(-0.05f, 0, -drop);
    return p;
}

// Loops of a motion: n poses over the period.
PoseKeys motionLoop(int motion, float period, float amount, bool prop) {
    std::vector<Pose> poses;
    // There are always four poses, at phases 0, 0.25, 0.5 and 0.75, whatever the period. Motion 0
    // is walkPose with amount scaled by 25, motion 1 is idlePose, and any other value is talkPose.
    for (int i = 0; i < 4; ++i) {
        const float ph = i / 4.0f;
        Pose p = motion == 0 ? walkPose(ph, 25 * amount) : motion == 1 ? idlePose(ph, amount) : talkPose(ph, amount);
        // With prop false, every pose of the loop hides the prop bone, so a mesh without its
        // flower or knife never shows it.
        if (!prop) hideProp(p);
        poses.push_back(p);
    }
    return modelkit::loop(poses, period);
}

// Each marker pair is (marker vertex, which). A which of 0 or 1 picks eyeTriangle, and 2 and up
// pick extraTriangle[which - 2]. So Monique's flower (2) and chest (3) use extraTriangle 0 and 1.
// Markers are placed on the unposed vertices, then posed bakes every key with the whole figure
// turned yaw degrees about z.
std::vector<uint8_t> finishFigure(Figure f, const std::vector<std::pair<int, int>>& markers,
                                  const PoseKeys& keys, float yaw) {
    std::vector<Marker> list;
    for (const auto& m : markers) {
        const int which = m.second;
        const int tri = which < 2 ? f.eyeTriangle[which] : f.extraTriangle[which - 2];
        list.push_back({m.first, tri, 0});
    }
    modelkit::placeMarkers(f.mesh.vertices, list, V3(0, 0, 0));
    return modelkit::posed(f.mesh.vertices, f.rig, keys, Transform::rotationZ(yaw));
}

FigureStyle moniqueStyle() {
    FigureStyle s;
    s.height = 1.65f;
    s.girth = 1.15f;
    s.dress = true;
    s.hat = true;
    s.flower = true;
    s.pointedHat = false;
    s.longHair = true;
    s.skin = atlas::Skin;
    s.main = atlas::Dress;
    s.second = atlas::Dress;
    s.hatCell = atlas::Hat;
    s.dark = atlas::Hair;
    return s;
}

// Monique: her hat on its bone (gone once she has given it away), the
// flower on the prop bone (shown once she has it).
std::vector<uint8_t> monique(int n) {
    Figure f = buildFigure(moniqueStyle());
    // True only for the three with-flower meshes. It drives the prop in the loops and hides the
    // hat on every key below.
    const bool flower = n == mesh::kMoniqueWalkingWithFlower || n == mesh::kMoniqueStandingWithFlower || n == mesh::kMoniqueTalkingWithFlower;
    PoseKeys keys;
    switch (n) {
        case mesh::kMoniqueWalking: case mesh::kMoniqueWalkingWithFlower: keys = motionLoop(0, 1.2f, 0.8f, flower); break;
        case mesh::kMoniqueStanding: case mesh::kMoniqueStandingWithFlower: keys = motionLoop(1, 3.0f, 0.6f, flower); break;
        // Only a with-flower variant of talking exists, so the prop is always shown here.
        case mesh::kMoniqueTalkingWithFlower: keys = motionLoop(2, 0.8f, 1.2f, true); break;
        default: {  // 55: takes the flower, her hat comes off; 0..3.5 s, held after
            Pose a = idlePose(0, 0), b = talkPose(0.25f, 1.0f), c = idlePose(0, 0.2f);
            hideProp(a);
            // At 1.5 s the hat is lifted 0.15 and tipped -40 degrees. At 3.0 s hideHat removes it.
            // The equal poses at 3.0 and 4.0 s hold that end state.
            b[Figure::HatBone].offset = V3(-0.1f, 0, 0.15f);
            b[Figure::HatBone].rotation = V3(0, -40, 0);
            hideHat(c);
            keys = {{0, a}, {1.5f, b}, {3.0f, c}, {4.0f, c}};
        }
    }
    // Runs over every key, looped or not, of the three flower meshes.
    if (flower)
        for (auto& k : keys) hideHat(k.second);
    // Flower and chest read extraTriangle 0 and 1, and the left eye reads eyeTriangle 0. Every
    // Monique mesh is turned 180 degrees.
    return finishFigure(f, {{marker::kMoniqueFlower, 2}, {marker::kMoniqueChest, 3}, {marker::kMoniqueLeftEye, 0}},
                        keys, 180);
}

std::vector<uint8_t> leader(int n) {
    FigureStyle s;
    s.height = 1.85f;
    s.girth = 1.3f;
    s.knife = true;
    s.coat = 0.3f;  // a long coat to the knees
    s.skin = atlas::FaceRuddy;
    s.main = atlas::Coat;
    s.second = atlas::Coat;
    s.dark = atlas::Boots;
    Figure f = buildFigure(s);
    const bool knife = n == mesh::kLeaderWalkingWithKnife || n == mesh::kLeaderStandingWithKnife;
    // Both walking meshes use the walk loop and every other leader mesh the idle loop. The knife
    // shows only on the two with-knife meshes.
    const PoseKeys keys = n == mesh::kLeaderWalkingWithKnife || n == mesh::kLeaderWalking ? motionLoop(0, 1.4f, 0.7f, knife) : motionLoop(1, 3.5f, 0.7f, knife);
    return finishFigure(f, {{marker::kLeaderLeftEye, 0}, {marker::kLeaderRightEye, 1}}, keys, 180);
}

std::vector<uint8_t> skeleton(int n) {
    FigureStyle s;
    s.height = 1.75f;
    s.ground = -1.565f;
    s.head = FigureStyle::Skull;
    s.dress = true;  // the rags it wears, hanging from the hips
    s.skin = 15;
    s.main = 15;
    s.second = 1;
    s.dark = 12;
    Figure f = buildFigure(s);
    // The prop is hidden in both loops, so no skeleton mesh shows one.
    const PoseKeys keys = n == mesh::kSkeletonWalking ? motionLoop(0, 1.1f, 0.9f, false) : motionLoop(1, 2.5f, 1.0f, false);
    return finishFigure(f, {{marker::kSkeletonLeftEye, 0}, {marker::kSkeletonRightEye, 1}}, keys, 0);
}

std::vector<uint8_t> something(int n) {
    FigureStyle s;
    s.height = 2.3f;
    s.girth = 1.6f;
    s.head = FigureStyle::Hood;
    s.dress = true;
    s.skin = 0;
    s.main = 1;
    s.second = 2;
    s.dark = 12;
    Figure f = buildFigure(s);
    const PoseKeys keys = n == mesh::kSomethingWalking ? motionLoop(0, 2.0f, 0.5f, false) : motionLoop(1, 4.0f, 0.6f, false);
    // No markers, so placeMarkers gets an empty list and only the posing happens.
    return finishFigure(f, {}, keys, 180);
}

std::vector<uint8_t> witch() {
    FigureStyle s;
    s.height = 1.6f;
    s.ground = -1.6f;
    s.dress = true;
    s.hat = true;
    s.skin = 0;
    s.main = 1;
    s.second = 2;
    s.hatCell = 7;
    s.dark = 12;
    s.longHair = true;
    Figure f = buildFigure(s);
    // One mesh whatever the number: a 2 s idle loop with the prop hidden.
    return finishFigure(f, {{marker::kWitchLeftEye, 0}, {marker::kWitchRightEye, 1}},
                        motionLoop(1, 2.0f, 1.0f, false), 0);
}

std::vector<uint8_t> goat(int n) {
    FigureStyle s;
    s.height = 1.7f;
    s.ground = 0.0f;  // its places stand on the floors (z 1.0 and 7.31)
    s.head = FigureStyle::Goat;
    s.skin = 0;
    s.main = 1;
    s.second = 2;
    s.dark = 7;
    Figure f = buildFigure(s);
    PoseKeys keys;
    const Pose sit = sitPose(0.72f);  // on the floor, in the dust
    switch (n) {
        case mesh::kGoatPersonBound: {  // sitting bound in the dust
            // Starts as four copies of sit, but every slot is overwritten in the loop below.
            std::vector<Pose> poses = {sit, sit, sit, sit};
            for (int i = 0; i < 4; ++i) {
                Pose p = idlePose(i / 4.0f, 0.8f);
                // Legs and root come from sit while the upper body breathes, so the figure stays
                // seated. The shins keep idlePose's values; sit leaves them at 0 here.
                p[Figure::LegL] = sit[Figure::LegL];
                p[Figure::LegR] = sit[Figure::LegR];
                p[Figure::Root] = sit[Figure::Root];
                hideProp(p);
                poses[size_t(i)] = p;
            }
            keys = modelkit::loop(poses, 3.0f);
            break;
        }
        case mesh::kGoatPersonPleading: {
            std::vector<Pose> poses;
            for (int i = 0; i < 4; ++i) {
                Pose p = talkPose(i / 4.0f, 1.0f);
                // The same seated lower body as the bound loop, under a talking upper body.
                p[Figure::LegL] = sit[Figure::LegL];
                p[Figure::LegR] = sit[Figure::LegR];
                p[Figure::Root] = sit[Figure::Root];
                hideProp(p);
                poses.push_back(p);
            }
            keys = modelkit::loop(poses, 1.5f);
            break;
        }
        case mesh::kGoatPersonRising: {  // rising, relieved; no loop
            Pose stand = idlePose(0, 0);
            Pose arms = talkPose(0.25f, 1.5f);
            hideProp(stand);
            hideProp(arms);
            Pose s0 = sit;
            hideProp(s0);
            // Seated from 0 to 3 s, standing by 6 s, arms up at 7.5 s and down again at 9 s, where
            // the keys end.
            keys = {{0, s0}, {3.0f, s0}, {6.0f, stand}, {7.5f, arms}, {9.0f, stand}};
            break;
        }
        default: keys = motionLoop(2, 1.6f, 1.0f, false); break;  // 184, 186, 196
    }
    return finishFigure(f, {{marker::kGoatPersonLeftEye, 0}, {marker::kGoatPersonRightEye, 1}}, keys,
                        n == mesh::kGoatPersonFacingAhead ? 0 : 90);
}

std::vector<uint8_t> fishPerson(int n) {
    FigureStyle s;
    s.height = 1.6f;
    s.ground = -1.0f;
    s.head = FigureStyle::Fish;
    s.skin = 1;
    s.main = 0;
    s.second = 2;
    s.dark = 12;
    Figure f = buildFigure(s);
    Pose up = idlePose(0, 0), down = up, talk = talkPose(0.25f, 1.0f);
    // down is up with the root sunk 1.3 below it. The four dive-and-rise meshes blend between
    // these two.
    down[Figure::Root].offset = V3(0, 0, -1.3f);
    // Hides the prop in all three base poses, so every fish-person key is without it.
    for (Pose* p : {&up, &down, &talk}) hideProp(*p);
    PoseKeys keys;
    switch (n) {
        // Rises over 2 s and then holds up to 4 s. The other three run between the same two poses
        // with shorter timings.
        case mesh::kFishPersonEmerging: keys = {{0, down}, {2.0f, up}, {3.5f, up}, {4.0f, up}}; break;       // emerging
        case mesh::kFishPersonDiving: keys = {{0, up}, {1.0f, down}, {2.0f, down}}; break;                  // diving
        case mesh::kFishPersonDucking: keys = {{0, up}, {0.5f, down}, {1.0f, down}}; break;                  // ducking under
        case mesh::kFishPersonResurfacing: keys = {{0, down}, {0.9f, up}, {1.8f, up}}; break;                    // resurfacing
        case mesh::kFishPersonTalking: keys = motionLoop(2, 1.2f, 1.0f, false); break;
        default: keys = motionLoop(1, 3.0f, 0.8f, false); break;                        // 147
    }
    return finishFigure(f, {{marker::kFishPersonLeftEye, 0}, {marker::kFishPersonRightEye, 1}}, keys, 90);
}

std::vector<uint8_t> person(int n) {
    FigureStyle s;
    s.height = 1.55f;
    s.ground = -1.14f;
    s.girth = 0.85f;
    s.skin = 0;
    s.main = 1;
    s.second = 2;
    s.dark = 11;
    Figure f = buildFigure(s);
    // Knees bent back 84 degrees with a 0.34 drop, so the shins hang down from the seat.
    Pose sit = sitPose(0.34f, 86, 84);  // on the chair's seat, feet on the floor
    hideProp(sit);
    PoseKeys keys;
    if (n == mesh::kPersonInChair) {
        std::vector<Pose> poses;
        for (int i = 0; i < 4; ++i) {
            Pose p = idlePose(i / 4.0f, 0.4f);
            // Copies the whole seated lower body, shins included, from sit into each breathing
            // pose.
            for (int b : {Figure::LegL, Figure::LegR, Figure::ShinL, Figure::ShinR, Figure::Root}) p[size_t(b)] = sit[size_t(b)];
            hideProp(p);
            poses.push_back(p);
        }
        keys = modelkit::loop(poses, 5.0f);
    } else {  // 197: slumps and sinks away
        Pose slump = sit;
        slump[Figure::Torso].rotation = V3(0, 25, 0);
        slump[Figure::Head].rotation = V3(0, 35, 0);
        Pose gone = slump;
        // Every bone shrinks to 0.02 of its size, so between 18 and 24 s the figure sinks almost
        // to a point, and the key at 26 s holds it there.
        for (BonePose& b : gone) b.scale = V3(0.02f, 0.02f, 0.02f);
        keys = {{0, sit}, {6, slump}, {18, slump}, {24, gone}, {26, gone}};
    }
    return finishFigure(f, {{marker::kPersonLeftEye, 0}, {marker::kPersonRightEye, 1}}, keys, 0);
}

// 'you' in the chosen costume performing the trick for the person: feet at
// the origin (the upper floor), facing the person toward -y.
std::vector<uint8_t> costume(int n) {
    // buildCostumeFigure gets a height of 1.6 and a ground of 0, which puts the feet at the origin
    // as the comment above says.
    Figure f = buildCostumeFigure(n - 192, 1.6f, 0.0f);
    PoseKeys keys;
    Pose rest(Figure::BoneCount);
    std::vector<Pose> trick;
    for (int i = 0; i < 8; ++i) {
        Pose p = talkPose(i / 8.0f, 2.0f);
        // The left arm alternates between -60 and -90 degrees, and the root bobs between 0 and
        // 0.05, on even and odd poses.
        p[Figure::ArmL].rotation = V3(0, -60 - 30 * (i % 2), 0);
        p[Figure::Root].offset = V3(0, 0, 0.05f * (i % 2));
        trick.push_back(p);
    }
    keys.push_back({0, rest});
    // First pass: the eight trick poses at 1.5, 3.0, and so on up to 12.0 s, then rest at 13.5 s.
    for (int i = 0; i < 8; ++i) keys.push_back({1.5f + i * 1.5f, trick[size_t(i)]});
    keys.push_back({13.5f, rest});
    // Second pass: ten keys every 6 s from 16 to 70 s. They cycle trick[0] to trick[7] and then
    // trick[0] and trick[1] again, before rest is held from 80 to 90 s.
    for (int i = 0; i < 10; ++i) keys.push_back({16.0f + i * 6.0f, trick[size_t(i % 8)]});
    keys.push_back({80.0f, rest});
    keys.push_back({90.0f, rest});
    // No markers. The -105 degree turn faces the figure toward the person.
    return finishFigure(f, {}, keys, -105);
}

}  // namespace

// Picks the builder by mesh number. A number that is not in these lists gives an empty buffer.
std::vector<uint8_t> characterMesh(int n) {
    switch (n) {
        case mesh::kMoniqueWalking: case mesh::kMoniqueWalkingWithFlower: case mesh::kMoniqueStanding: case mesh::kMoniqueStandingWithFlower: case mesh::kMoniqueTakingFlower: case mesh::kMoniqueTalkingWithFlower: return monique(n);
        case mesh::kLeaderWalkingWithKnife: case mesh::kLeaderWalking: case mesh::kLeaderStandingWithKnife: case mesh::kLeaderStanding: return leader(n);
        case mesh::kSkeletonWalking: case mesh::kSkeletonStanding: return skeleton(n);
        case mesh::kSomethingWalking: case mesh::kSomethingStanding: return something(n);
        case mesh::kWitch: return witch();
        case mesh::kGoatPersonBound: case mesh::kGoatPersonPleading: case mesh::kGoatPersonRising: case mesh::kGoatPersonThanking: case mesh::kGoatPersonTeaching: case mesh::kGoatPersonFacingAhead: return goat(n);
        case mesh::kFishPersonFloating: case mesh::kFishPersonEmerging: case mesh::kFishPersonDiving: case mesh::kFishPersonTalking: case mesh::kFishPersonDucking: case mesh::kFishPersonResurfacing: return fishPerson(n);
        case mesh::kPersonInChair: case mesh::kPersonPassing: return person(n);
        case mesh::kCostumeDeath: case mesh::kCostumeGhost: case mesh::kCostumeWerewolf: return costume(n);
        default: return {};
    }
}
