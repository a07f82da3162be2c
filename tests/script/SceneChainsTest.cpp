// The story's scenes played whole in the running game: each one started at
// its first step in the room where it happens, the player closing every line
// it shows, until the chain ends. The steps passed, the lines shown and the
// world left behind are checked.
#include <cmath>

#include "StoryBench.h"
#include "catalog/MarkerCatalog.h"
#include "catalog/ResourceCatalog.h"

#include "app/ActionEntry.h"
#include "app/ActionId.h"
#include "engine/Camera.h"
#include "play/GlowSprite.h"
#include "play/GroundGrid.h"
#include "play/RoomId.h"
#include "play/SweepEffect.h"
#include "script/StepIds.h"
#include "text/StepTexts.h"

using namespace storytest;

namespace {

// True only when all three coordinates lie within 1e-4 of the given point, so positions such as
// the dog's z of 0.35651 compare equal despite float rounding in the scene code.
bool at(const Vec3& v, float x, float y, float z) {
    return std::fabs(v.x - x) < 1e-4f && std::fabs(v.y - y) < 1e-4f && std::fabs(v.z - z) < 1e-4f;
}
// Looks the object up by its catalog name in the world list. It answers whether a scene left a
// named object behind or removed it, not where the object stands.
bool has(PlayScreen& p, ObjectName name) { return p.world.worldList.containsSceneObject(objectName(name)); }
// Scans the player's action entries for a matching actionId. The night scene's check uses it to
// confirm that action 17 is no longer held once the night ends.
bool holds(const PlayScreen& p, int32_t actionId) {
    for (const std::unique_ptr<ActionEntry>& entry : p.player.actions()) {
        if (entry->actionId == actionId) return true;
    }
    return false;
}
// The unnamed objects of the world list standing at (x, y, z).
std::vector<SceneObject*> sceneryAt(PlayScreen& p, float x, float y, float z) {
    // Collects only objects whose name is empty. Scenes leave some unnamed scenery behind, and
    // that scenery can be found only by where it stands. The result keeps world-list order, which
    // the burial scene's check relies on when it indexes left[0] and left[1].
    std::vector<SceneObject*> found;
    for (SceneObject* o : p.world.worldList.objects()) {
        if (o->name.empty() && at(o->position, x, y, z)) found.push_back(o);
    }
    return found;
}

// One whole scene, played from start until its chain of steps runs out, then checked.
struct SceneCase {
    const char* what;
    // Room built by enterRoom after prepare has set its flags.
    int32_t room;
    void (*prepare)(PlayScreen&);  // flags before the room is built; may be null
    float x, y, z;                 // where the player stands
    // Written straight into scriptStep, so the chain begins there without the player walking to
    // its trigger.
    int32_t start;
    std::vector<int32_t> steps;    // from start to the end of the chain
    // Lines in the order the player closes them; empty when the scene shows none. Each entry
    // becomes a string through stepText before the comparison.
    std::vector<StepText> lines;
    // Called for every case without a null check, so each row must supply one.
    void (*verify)(PlayScreen&);
};

// With the bone already down, the garden is built for the burial chain instead of the guarding
// one.
void boneLies(PlayScreen& p) { p.story.bonePlaced = true; }
// Both the learned flag and the held action are set. The upper floor's night chain then begins
// with the trick in the player's list, which the chain's end is checked to remove.
void trickHeld(PlayScreen& p) {
    p.story.specialTrickLearned = true;
    p.player.appendAction(action::kUseSpecialTrick);
}
void lateNight(PlayScreen& p) { p.story.nightAlmostOver = true; }
// Sets room 7's story values to 1 and its flag, so the tunnel room is built in the state from
// which the way home starts.
void eyesOpen(PlayScreen& p) {
    p.story.storyValue49 = 1.0f;
    p.story.storyValue50 = 1.0f;
    p.story.storyValue52 = 1.0f;
    p.story.storyFlag51 = true;
}

// Every steps list ends in step::kNone except the last row's, whose chain ends on kEndingShown
// when play gives way to the ending screen.
const SceneCase kScenes[] = {
    {"dog notices the player", room::kGarden, nullptr, 12.0f, 20.0f, 0.0f, step::kLayBoneDown,
     {step::kLayBoneDown, step::kDogCameraToBone, step::kDogCameraToDog, step::kDogGuards, step::kDogSceneEnds,
      step::kNone}, {},
     [](PlayScreen& p) {
         EXPECT_TRUE(p.story.bonePlaced);
         ASSERT_TRUE(has(p, kObjBone));
         EXPECT_EQ(mesh::kBone, meshNumber(p.findSceneObject(kObjBone)));
         SceneObject* dog = p.findSceneObject(kObjDog);
         EXPECT_EQ(mesh::kDogGuarding, meshNumber(dog));
         EXPECT_EQ(1.0f, dog->animSpeed);
         // The dog is moved to its guarding spot next to the bone.
         EXPECT_TRUE(at(dog->position, 13.5f, 24.5f, 0.35651f));
         EXPECT_EQ(2u, dog->attachments().size());
     }},
    {"dog given the bone", room::kGarden, boneLies, 12.0f, 20.0f, 0.0f, step::kDogBuriesBone,
     {step::kDogBuriesBone, step::kDogBurialView, step::kDogBurialDarkens, step::kDogLiesContent, step::kNone}, {},
     [](PlayScreen& p) {
         EXPECT_FALSE(has(p, kObjDog));
         EXPECT_FALSE(has(p, kObjTmp));
         // The burial removes the named dog and the kObjTmp object. It leaves two unnamed objects
         // at the hole's spot, the filled hole first and the chewing dog second.
         const std::vector<SceneObject*> left = sceneryAt(p, 13.5f, 23.5f, 0.35651f);
         ASSERT_EQ(2u, left.size());
         EXPECT_EQ(mesh::kBoneHoleFilled, meshNumber(left[0]));
         EXPECT_EQ(mesh::kDogChewing, meshNumber(left[1]));
         EXPECT_EQ(2.0f, left[1]->animSpeed);
         ASSERT_EQ(2u, left[1]->attachments().size());
         EXPECT_EQ(marker::kDogChewingLeftEye, left[1]->attachments()[0]->vertexIndex);
         EXPECT_EQ(marker::kDogChewingRightEye, left[1]->attachments()[1]->vertexIndex);
         // The darkened view is lifted again by the end of the chain.
         EXPECT_EQ(1.0f, p.view.sceneVisibilityTarget);
     }},
    {"fish person", room::kFishPond, nullptr, 0.0f, 0.0f, 0.91f, step::kFishRises,
     {step::kFishRises, step::kFishRipples, step::kFishSplashesUp, step::kFishFirstLine, step::kFishSecondLine,
      step::kFishThirdLine, step::kFishSinks, step::kFishSplashesDown, step::kFishBackInPond, step::kNone},
     {kStpFishThrowIn, kStpFishOneWord, kStpFishChange},
     [](PlayScreen& p) {
         EXPECT_FALSE(p.story.fishGaveInterestTalk());  // a new game's first visit turns it off
         SceneObject* fish = p.findSceneObject(kObjFishPerson);
         EXPECT_EQ(mesh::kFishPersonFloating, meshNumber(fish));
         EXPECT_TRUE(at(fish->position, 0.0f, -3.5f, 0.95f));
         EXPECT_TRUE(at(fish->halfSize, 0.5f, 0.5f, 5.0f));
         // The pond's ground grid keeps the source the scene set: row 40, column 13, radius 1, no
         // offset.
         ASSERT_NE(nullptr, p.effects.groundGrid);
         EXPECT_EQ(40, p.effects.groundGrid->sourceRow);
         EXPECT_EQ(13, p.effects.groundGrid->sourceColumn);
         EXPECT_EQ(1, p.effects.groundGrid->sourceRadius);
         EXPECT_EQ(0.0f, p.effects.groundGrid->sourceOffset);
     }},
    {"goat person names its condition", room::kBehindHall, nullptr, 19.0f, 43.0f, 0.91f, step::kGoatBoasts,
     {step::kGoatBoasts, step::kGoatCondition, step::kGoatBound, step::kNone},
     {kStpGoatBoasts, kStpGoatCondition},
     [](PlayScreen& p) { EXPECT_EQ(mesh::kGoatPersonBound, meshNumber(p.findSceneObject(kObjGoatPerson))); }},
    {"goat person teaches the trick", room::kBehindHall, nullptr, 19.0f, 43.0f, 0.91f, step::kGoatRises,
     {step::kGoatRises, step::kGoatRelief, step::kGoatHandsOver, step::kGoatTeaches, step::kGoatTeachingDarkens,
      step::kSpecialTrickLearned, step::kNone},
     {kStpGoatRelief, kStpGoatHandsOver},
     [](PlayScreen& p) {
         EXPECT_TRUE(p.story.specialTrickLearned);
         ASSERT_NE(nullptr, p.player.selectedAction);
         // The trick's action, id 17, is the one selected after learning it.
         EXPECT_EQ(17, p.player.selectedAction->actionId);
         EXPECT_FALSE(has(p, kObjGoatPerson));
         ASSERT_NE(nullptr, p.effects.sweepEffect);
         ASSERT_NE(nullptr, p.effects.sweepEffect->instance);
         // The goat's figure now lives in the sweep effect's instance and is no longer in the
         // world list.
         EXPECT_EQ(objectName(kObjGoatPerson), p.effects.sweepEffect->instance->name);
         EXPECT_EQ(mesh::kGoatPersonTeaching, meshNumber(p.effects.sweepEffect->instance.get()));
         // Shifted by 0.5 from 20.95, as the kSpecialTrickLearned step moves the sweep's figure.
         EXPECT_NEAR(20.95f + 0.5f, p.effects.sweepEffect->instance->position.x, 1e-4f);
         EXPECT_EQ(1.0f, p.view.sceneVisibilityTarget);
     }},
    {"the night", room::kUpperFloor, trickHeld, 12.0f, 33.0f, 7.33f, step::kTrickBegins,
     {step::kTrickBegins, step::kTrickShimmers, step::kTrickUnfolds, step::kPersonFirstLaugh, step::kPersonSecondLaugh,
      step::kPersonFirstVerdict, step::kPersonSecondVerdict, step::kNoiseTakesOver, step::kRatAndGoatAppear,
      step::kSweepReveals, step::kGoatTeacher, step::kGoatLoan, step::kAfterGoatLoan, step::kGoatCompares,
      step::kAfterGoatCompares, step::kTeacherCameraTurns, step::kPersonPasses, step::kPersonLightsFade,
      step::kTrickFadesOut, step::kBeforeLateNight, step::kLateNightBegins, step::kDawnNear, step::kNone},
     {kStpPersonLaugh1, kStpPersonLaugh2, kStpPersonVerdict1, kStpPersonVerdict2, kStpGoatTeacher, kStpGoatLoan,
      kStpGoatCompare, kStpDawnNear},
     [](PlayScreen& p) {
         EXPECT_TRUE(p.story.nightAlmostOver);
         EXPECT_EQ(room::kUpperFloor, p.world.room);
         // Rebuilt late at night: the person is gone, the letters are there.
         EXPECT_FALSE(has(p, kObjPerson));
         EXPECT_FALSE(has(p, kObjYou));
         EXPECT_FALSE(has(p, kObjSkeleton));
         EXPECT_TRUE(has(p, kObjLetter));
         EXPECT_FALSE(holds(p, 17));
         EXPECT_EQ(nullptr, p.effects.noiseOverlay);
         EXPECT_EQ(nullptr, p.effects.sweepEffect);
         EXPECT_FLOAT_EQ(70.0f, gCamera->fovy);
         EXPECT_FLOAT_EQ(12.5f, p.player.position.x);
         EXPECT_FLOAT_EQ(32.0f, p.player.position.y);
         // Yaw of 270 degrees, converted to radians by 0.0174533 per degree.
         EXPECT_NEAR(270.0f * 0.0174533f, p.player.viewAngles.z, 1e-4f);
     }},
    {"the gate", room::kStreet, lateNight, 7.0f, 5.0f, 0.0f, step::kGateAsked,
     {step::kGateAsked, step::kGateOpening, step::kGateWonders, step::kGateCreaksOpen, step::kGateCameraRises,
      step::kGateStandsOpen, step::kGateSceneEnds, step::kNone}, {kStpGateWonders},
     [](PlayScreen& p) {
         EXPECT_TRUE(p.story.gateOpened());
         EXPECT_FALSE(has(p, kObjGate1));
         EXPECT_EQ(mesh::kGateOpen, meshNumber(p.findSceneObject(kObjGate)));
         // The open gate asks for no room by itself; the way through comes only from walking into
         // the gate's box.
         EXPECT_EQ(room::kNone, p.world.pendingRoom);
     }},
    // Last: it leaves play for the ending screen.
    {"home again", room::kTunnel, eyesOpen, -12.0f, -3.0f, 0.0f, step::kTimelyReturn,
     {step::kTimelyReturn, step::kFirstWarning, step::kSecondWarning, step::kThirdWarning, step::kEndingHalfWay,
      step::kEndingFades, step::kShowEndingScreen, step::kEndingShown},
     {kStpTimelyReturn, kStpWarning1, kStpWarning2, kStpWarning3},
     [](PlayScreen& p) {
         // The chain ends play, so the global game state moves to the ending.
         EXPECT_EQ(kGameStateEnding, gGameState);
         EXPECT_GT(p.story.endingProgress, 0.5f);
         EXPECT_EQ(0.0f, p.view.sceneVisibilityTarget);
     }},
};

// All of the harness (play, runScene, lines) comes from StoryTest; nothing is added.
class SceneChainsTest : public StoryTest {};

}  // namespace

TEST_F(SceneChainsTest, EachSceneRunsItsStepsToTheEnd) {
    PlayScreen& p = play();
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.what);
        // Each scene starts from a new game, so no flags, objects or effects carry over from the
        // previous row.
        p.resetPlayState();
        // Flags must be set before enterRoom, because the room's objects are chosen from them
        // while it is built.
        if (c.prepare) c.prepare(p);
        p.enterRoom(c.room);
        p.player.position.set(c.x, c.y, c.z);
        // Yaw 0 for every case, so scenes that aim from the player's view start from the same
        // direction.
        p.player.viewAngles.set(0.0f, 0.0f, 0.0f);
        // Cleared so that only this scene's closed lines are compared.
        lines.clear();
        p.script.scriptStep = c.start;
        // runScene returns each step it passes through, in order, ending with the step the chain
        // stops on.
        EXPECT_EQ(c.steps, runScene());
        std::vector<std::string> expected;
        for (StepText line : c.lines) expected.push_back(stepText(line));
        EXPECT_EQ(expected, lines);
        // ASSERT ends the whole test on a fatal error, so later scenes do not run on a broken
        // world.
        ASSERT_EQ("", gFatalErrorText);
        c.verify(p);
    }
}
