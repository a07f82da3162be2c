// "use knife on" to "use treat on": every row, the answers that change with
// the state the rows themselves change (carving, coins, the table), the
// lantern's glow and the fall-backs.
#include "app/ActionId.h"
#include "catalog/MarkerCatalog.h"
#include "catalog/ResourceCatalog.h"
#include "play/GlowSprite.h"
#include "script/ResolverHarness.h"
#include "script/StepIds.h"

using namespace resolvertest;

namespace {

// Checks that, after a row has run, the player still has the action whose id is the template
// argument. Because it is a template with no other parameters, keeps<Id> can stand directly in a
// row's check slot. The same function is also called from inside longer lambdas.
template <int32_t Id>
void keeps(PlayScreen& p) {
    EXPECT_TRUE(hasAction(p, Id));
}
// The opposite of keeps: after the row, the action with this id must be gone from the player's
// actions. The rows use it where the tool is spent, for example when the coin goes into the well
// or the slot, or the rope is tied to the pole.
template <int32_t Id>
void usedUp(PlayScreen& p) {
    EXPECT_FALSE(hasAction(p, Id));
}
// Row set-up that writes the carving count before the action runs. It is not a check. The rows
// show that a cut then takes the pumpkin's stage to Count + 1: carved<1> followed by a cut expects
// stage 2, and carved<3> expects stage 4. With carved<4> the answer is kAnsDoneCarving and the
// stage stays at 4.
template <int32_t Count>
void carved(PlayScreen& p) {
    p.story.storyCount33 = Count;
}
// Set-up that marks the bone as already placed. Every row that uses it against the dog expects
// step::kDogBarks instead of the plain answer the same row gets without it.
void bone(PlayScreen& p) { p.story.bonePlaced = true; }
// Check shared by rows that start a scene change, such as the dog burying the bone and the special
// trick on the person. Visibility is heading to zero at full rate, and the step waits one second's
// worth of delay.
void fadedOut(PlayScreen& p) {
    EXPECT_EQ(0.0f, p.view.sceneVisibilityTarget);
    EXPECT_EQ(1.0f, p.view.sceneVisibilityRate);
    // EXPECT_FLOAT_EQ here, while the two lines above use exact EXPECT_EQ, so the delay may differ
    // from 1.0 by a few units in the last place and still pass.
    EXPECT_FLOAT_EQ(1.0f, p.script.scriptStepDelay);
}

// Rows for the knife. The carving count decides several answers. Against the followed leader,
// carved<3> is still kAnsNotAGoodIdea, while carved<4> gives kAnsAteIt and uses the knife up.
// Against the well, nothing set gives kAnsNotAGoodIdea, while carved<5> gives kAnsItFell.
const RowCase kUseKnifeCases[] = {
    {action::kUseKnife, kObjYourself, nullptr, kAnsExitHint, {}, step::kNone, nullptr},
    {action::kUseKnife, kObjFlower, nullptr, kNoAnswer, {{278, 0.5f}}, step::kNone,
     [](PlayScreen& p) {
         // Cutting the flower changes the selected action to using the flower. The flower leaves
         // the room, its taken flag is set, and the knife's action stays, so the cut does not
         // spend the tool.
         EXPECT_EQ(action::kUseFlower, selectedActionId(p));
         EXPECT_EQ(0, countNamed(p, kObjFlower));
         EXPECT_TRUE(p.story.flowerTaken);
         keeps<10>(p);
     }},
    {action::kUseKnife, kObjSmallPictures, nullptr, kAnsMaybeNot, {}, step::kNone, nullptr},
    {action::kUseKnife, kObjBigPumpkin, nullptr, kNoAnswer, {{309, 0.3f}}, step::kPumpkinCutSettles,
     [](PlayScreen& p) {
         EXPECT_EQ(1, p.story.pumpkinStage());
         // The first cut both raises the stage and swaps the pumpkin's mesh. Both are checked
         // because a save restores the stage and the mesh has to follow it.
         EXPECT_TRUE(showsMesh(p.findSceneObject(kObjBigPumpkin), mesh::kPumpkinFirstCut));
         // Only the first cut starts a step. The delay checked here belongs to that step; the
         // later cut rows expect step::kNone.
         EXPECT_FLOAT_EQ(1.0f, p.script.scriptStepDelay);
     }},
    {action::kUseKnife, kObjBigPumpkin, carved<1>, kNoAnswer, {{310, 0.3f}}, step::kNone,
     [](PlayScreen& p) {
         EXPECT_EQ(2, p.story.pumpkinStage());
         EXPECT_TRUE(showsMesh(p.findSceneObject(kObjBigPumpkin), mesh::kPumpkinSecondCut));
     }},
    {action::kUseKnife, kObjBigPumpkin, carved<3>, kNoAnswer, {{310, 0.3f}}, step::kNone,
     [](PlayScreen& p) {
         EXPECT_EQ(4, p.story.pumpkinStage());
         EXPECT_TRUE(showsMesh(p.findSceneObject(kObjBigPumpkin), mesh::kPumpkinCarved));
     }},
    {action::kUseKnife, kObjBigPumpkin, carved<4>, kAnsDoneCarving, {}, step::kNone,
     [](PlayScreen& p) { EXPECT_EQ(4, p.story.pumpkinStage()); }},
    {action::kUseKnife, kObjSleepingSnake, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseKnife, kObjDog, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseKnife, kObjFollowedLeader, carved<3>, kAnsNotAGoodIdea, {}, step::kNone, keeps<10>},
    {action::kUseKnife, kObjWell, nullptr, kAnsNotAGoodIdea, {}, step::kNone, keeps<10>},
    {action::kUseKnife, kObjFollowedLeader, carved<4>, kAnsAteIt, {{306, 0.4f}}, step::kNone, usedUp<10>},
    {action::kUseKnife, kObjDustyShelf, carved<4>, kAnsPutItAway, {{305, 0.48f}}, step::kNone, usedUp<10>},
    {action::kUseKnife, kObjWell, carved<5>, kAnsItFell, {{326, 1.0f}}, step::kNone, usedUp<10>},
    {action::kUseKnife, kObjTable, nullptr, kAnsDoesntWork, {}, step::kNone, keeps<10>},
};

// Rows for the rope. Only the pole takes it; every other target answers and leaves the rope in
// hand, or names it as already in use.
const RowCase kUseRopeCases[] = {
    {action::kUseRope, kObjPole, nullptr, kNoAnswer, {{315, 0.36f}}, step::kNone,
     [](PlayScreen& p) {
         usedUp<11>(p);
         EXPECT_TRUE(p.story.ropeOnPole);
         // The tied rope is a new object appended to the world. lastObject reads the newest one,
         // so this check depends on nothing else being added after it during the action.
         const SceneObject* rope = lastObject(p);
         EXPECT_EQ(objectName(kObjRope), rope->name);
         EXPECT_TRUE(showsMesh(rope, mesh::kRopeOnPole));
         EXPECT_TRUE(showsTexture(rope->sceneObjectTexture(), picture::kPaleFibre));
         // Position of the hanging rope, checked to the tolerance of near; a rope rebuilt by
         // loading a save has to land at these same coordinates.
         EXPECT_TRUE(near(rope->position, 25.85f, 15.43f, 0.75f));
     }},
    {action::kUseRope, kObjWell, nullptr, kAnsThrowingItIn, {}, step::kNone, keeps<11>},
    {action::kUseRope, kObjYourself, nullptr, kAnsExitHint, {}, step::kNone, nullptr},
    {action::kUseRope, kObjMonique, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseRope, kObjLeftBirdStatue, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseRope, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseRope, kObjDog, nullptr, kAnsRopeInUse, {}, step::kNone, nullptr},
    {action::kUseRope, kObjGate, nullptr, kAnsDoesntWork, {}, step::kNone, nullptr},
};

// Set-up that puts a coin in hand. The rows that need a coin to spend use it; without it the well
// and the slot answer differently.
void holdingCoin(PlayScreen& p) { p.story.coinHeld = true; }

const RowCase kUseCoinCases[] = {
    {action::kUseCoin, kObjWell, holdingCoin, kAnsWishThingsChange, {{326, 1.0f}}, step::kNone,
     [](PlayScreen& p) {
         usedUp<12>(p);
         EXPECT_FALSE(p.story.coinHeld);
         EXPECT_TRUE(p.story.coinInWell);
     }},
    {action::kUseCoin, kObjWell, [](PlayScreen& p) { p.story.coinHeld = p.story.coinInWell = true; }, kAnsAlreadyDid,
     {}, step::kNone,
     [](PlayScreen& p) {
         // With a coin already in the well, a second one is refused. The coin is neither spent nor
         // dropped, so the action and the held flag both stay.
         keeps<12>(p);
         EXPECT_TRUE(p.story.coinHeld);
     }},
    {action::kUseCoin, kObjFishPerson, nullptr, kAnsFishDoubtfulHum, {{332, 0.4f}}, step::kNone, nullptr},
    {action::kUseCoin, kObjSomething, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseCoin, kObjCoins, nullptr, kAnsJustTookIt, {}, step::kNone, nullptr},
    {action::kUseCoin, kObjGate, nullptr, kNoAnswer, {}, step::kGateAsked, nullptr},
    {action::kUseCoin, kObjGoatPerson, nullptr, kAnsGoatNotTroubled, {{339, 0.4f}}, step::kNone, nullptr},
    {action::kUseCoin, kObjCoinSlot, holdingCoin, kAnsInsertedCoin, {{324, 0.6f}}, step::kNone,
     [](PlayScreen& p) {
         // A first coin in the slot is spent: the action goes, the held flag clears and the
         // inserted flag is set, which the following rows then use as their own set-up.
         usedUp<12>(p);
         EXPECT_FALSE(p.story.coinHeld);
         EXPECT_TRUE(p.story.coinInserted);
     }},
    // Once the slot has given its candle the coin drops through and stays.
    {action::kUseCoin, kObjCoinSlot, [](PlayScreen& p) { p.story.storyFlag07 = true; }, kAnsFellThrough, {{312, 0.48f}},
     step::kNone, keeps<12>},
    {action::kUseCoin, kObjCoinSlot, [](PlayScreen& p) { p.story.candleTaken = true; }, kAnsFellThrough, {{312, 0.48f}},
     step::kNone, keeps<12>},
    {action::kUseCoin, kObjCoinSlot, [](PlayScreen& p) { p.story.coinInserted = true; }, kAnsFellThrough,
     {{312, 0.48f}}, step::kNone,
     keeps<12>},
    {action::kUseCoin, kObjMonique, nullptr, kAnsMoniqueDeclines, {{337, 0.3f}}, step::kNone, nullptr},
    {action::kUseCoin, kObjStationaryWitch, nullptr, kAnsSheNotInterested, {}, step::kNone, nullptr},
    {action::kUseCoin, kObjHomelessSkeleton, nullptr, kAnsSkeletonNoNeedForCoin, {{328, 1.0f}}, step::kNone, nullptr},
    {action::kUseCoin, kObjDustyShelf, holdingCoin, kAnsPutItAway, {{46, 0.18f}}, step::kNone,
     [](PlayScreen& p) {
         // Putting the coin on the dusty shelf also spends it, the same way as the slot; only the
         // answer and the cue differ.
         usedUp<12>(p);
         EXPECT_FALSE(p.story.coinHeld);
     }},
    {action::kUseCoin, kObjFollowedLeader, holdingCoin, kAnsAteIt, {{306, 0.4f}}, step::kNone,
     [](PlayScreen& p) {
         usedUp<12>(p);
         EXPECT_FALSE(p.story.coinHeld);
     }},
    {action::kUseCoin, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseCoin, kObjDog, bone, kNoAnswer, {}, step::kDogBarks, nullptr},
    {action::kUseCoin, kObjDog, nullptr, kAnsDoesntWork, {}, step::kNone, nullptr},
};

// Rows for the unlit candle against the pumpkin walk through the carving count. At 1 it does not
// work, at 2 the carving is not done, and at 4 the candle is not lit, which keeps the candle so it
// can still be lit.
const RowCase kUseCandleCases[] = {
    {action::kUseCandle, kObjBigPumpkin, carved<1>, kAnsDoesntWork, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjBigPumpkin, carved<2>, kAnsNotDoneCarving, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjBigPumpkin, carved<4>, kAnsNotLit, {}, step::kNone, keeps<13>},
    {action::kUseCandle, kObjFishPerson, nullptr, kAnsFishRefusal, {{332, 0.4f}}, step::kNone, nullptr},
    {action::kUseCandle, kObjHomelessSkeleton, nullptr, kAnsSkeletonLightsCandle, {{328, 1.0f}}, step::kCandleLit,
     keeps<13>},
    {action::kUseCandle, kObjLeftSlider, nullptr, kAnsNoRefunds, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjMonique, nullptr, kAnsMoniqueDeclines, {{337, 0.3f}}, step::kNone, nullptr},
    {action::kUseCandle, kObjStationaryWitch, nullptr, kAnsSheNotInterested, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjDustyShelf, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseCandle, kObjDog, bone, kNoAnswer, {}, step::kDogBarks, nullptr},
    {action::kUseCandle, kObjWell, nullptr, kAnsDoesntWork, {}, step::kNone, nullptr},
};

// Compares one pumpkin eye against fixed values: the marker vertex it is anchored to, its quad
// size within near's tolerance, and an RGBA colour. Each channel uses EXPECT_FLOAT_EQ, which
// allows a few units in the last place.
void expectEye(const GlowSprite* eye, int32_t vertex) {
    EXPECT_EQ(vertex, eye->vertexIndex);
    EXPECT_TRUE(near(eye->quadExtent, 0.5f, 0.6f, 1.2f));
    EXPECT_FLOAT_EQ(1.0f, eye->colour[0]);
    EXPECT_FLOAT_EQ(0.501961f, eye->colour[1]);
    EXPECT_FLOAT_EQ(0.0627451f, eye->colour[2]);
    EXPECT_FLOAT_EQ(1.0f, eye->colour[3]);
}

// Rows for the lit candle. Only a fully carved pumpkin, carved<4>, takes it. At carved<3> the
// answer is kAnsNotDoneCarving, and with no carving it does not work; in both of those the candle
// is kept.
const RowCase kUseLitCandleCases[] = {
    {action::kUseLitCandle, kObjBigPumpkin, carved<4>, kNoAnswer, {{311, 0.24f}}, step::kNone,
     [](PlayScreen& p) {
         usedUp<14>(p);
         // Placing the candle moves the pumpkin from stage 4 to 5, one past the last carving
         // stage, and sets the candle as dispensed.
         EXPECT_EQ(5, p.story.pumpkinStage());
         EXPECT_TRUE(p.story.candleDispensed());
         // The light is the newest world object and has no name of its own, so it cannot be looked
         // up by name the way the pumpkin is below.
         const SceneObject* light = lastObject(p);
         EXPECT_EQ("", light->name);
         EXPECT_TRUE(showsMesh(light, mesh::kPumpkinStump));
         EXPECT_TRUE(showsTexture(light->sceneObjectTexture(), picture::kPumpkin));
         EXPECT_FALSE(light->reflectionShown);
         EXPECT_TRUE(near(light->position, 13.5f, 26.4f, 0.7357f));
         const SceneObject* pumpkin = p.findSceneObject(kObjBigPumpkin);
         EXPECT_TRUE(showsMesh(pumpkin, mesh::kPumpkinLit));
         EXPECT_TRUE(showsTexture(pumpkin->sceneObjectTexture(), picture::kPumpkinLit));
         // Asserted rather than expected, so a missing eye stops the case before index 0 or 1 is
         // read past the end of the attachments.
         ASSERT_EQ(2u, pumpkin->attachments().size());
         expectEye(pumpkin->attachments()[0].get(), marker::kPumpkinRightEye);
         expectEye(pumpkin->attachments()[1].get(), marker::kPumpkinLeftEye);
     }},
    {action::kUseLitCandle, kObjBigPumpkin, carved<3>, kAnsNotDoneCarving, {}, step::kNone,
     [](PlayScreen& p) {
         // Refused at stage 3, nothing changes: the candle is kept, the stage stays and no eyes
         // are attached.
         keeps<14>(p);
         EXPECT_EQ(3, p.story.pumpkinStage());
         EXPECT_TRUE(p.findSceneObject(kObjBigPumpkin)->attachments().empty());
     }},
    {action::kUseLitCandle, kObjBigPumpkin, nullptr, kAnsDoesntWork, {}, step::kNone, keeps<14>},
    {action::kUseLitCandle, kObjHomelessSkeleton, nullptr, kAnsSkeletonStillBurning, {{328, 1.0f}}, step::kNone,
     nullptr},
    {action::kUseLitCandle, kObjFishPerson, nullptr, kAnsFishRefusal, {{332, 0.4f}}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjCoinSlot, nullptr, kAnsNoRefunds, {}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjMonique, nullptr, kAnsMoniqueDeclines, {{337, 0.3f}}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjStationaryWitch, nullptr, kAnsSheNotInterested, {}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjSpider, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjCrack, nullptr, kAnsNothingInIt, {}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseLitCandle, kObjDog, bone, kNoAnswer, {}, step::kDogBarks, nullptr},
};

// Rows for the broom. Two of them depend on unnamed story flags. With storyFlag43 set, the dust
// blows away and its stage becomes -1 instead of staying 0. With storyFlag41 cleared, the table
// reports no dust instead of being swept.
const RowCase kUseBroomCases[] = {
    {action::kUseBroom, kObjBristles, nullptr, kAnsCanTakeThem, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjRoundDrawings, nullptr, kAnsMaybeNot, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjKnife, nullptr, kAnsCouldJustTake, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjBat, nullptr, kAnsBatStop, {{335, 0.4f}}, step::kNone, nullptr},
    {action::kUseBroom, kObjGoatPerson, nullptr, kAnsGoatApprovesBroom, {{339, 0.4f}}, step::kNone, nullptr},
    {action::kUseBroom, kObjDust, nullptr, kAnsDustNotYet, {}, step::kNone,
     [](PlayScreen& p) { EXPECT_EQ(0, p.story.dustStage()); }},
    {action::kUseBroom, kObjDust, [](PlayScreen& p) { p.story.storyFlag43 = true; }, kNoAnswer, {}, step::kDustBlows,
     [](PlayScreen& p) {
         // A swept-away dust heap is stage -1, not 0, so a stage of 0 still means the dust has not
         // yet been disturbed.
         EXPECT_EQ(-1, p.story.dustStage());
         EXPECT_FLOAT_EQ(1.0f, p.script.scriptStepDelay);
     }},
    {action::kUseBroom, kObjTable, nullptr, kAnsRemoveDust, {{303, 0.18f}}, step::kNone,
     [](PlayScreen& p) { EXPECT_FALSE(p.story.dustOnTable()); }},
    {action::kUseBroom, kObjTable, [](PlayScreen& p) { p.story.storyFlag41 = false; }, kAnsNoDustOnTable, {},
     step::kNone, nullptr},
    {action::kUseBroom, kObjBroomstick, nullptr, kAnsEnoughAlready, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjStationaryWitch, nullptr, kAnsWitchWavesOff, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjSleepingSnake, nullptr, kAnsDoesntWakeUp, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjFishPerson, nullptr, kAnsFishRefusal, {{332, 0.4f}}, step::kNone, nullptr},
    {action::kUseBroom, kObjSpider, nullptr, kAnsSpiderLeft, {}, step::kNone,
     [](PlayScreen& p) {
         // The swept spider must leave the room and the target list together. If it stayed in the
         // targets, a second action could still pick an object that is gone.
         EXPECT_TRUE(p.story.spiderSweptAway());
         EXPECT_EQ(0, countNamed(p, kObjSpider));
         EXPECT_FALSE(isTarget(p, kObjSpider));
     }},
    {action::kUseBroom, kObjWell, nullptr, kAnsCantReachBottom, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjPillar, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjDog, nullptr, kNoAnswer, {}, step::kLayBoneDown, nullptr},
    {action::kUseBroom, kObjDog, bone, kNoAnswer, {}, step::kDogBarks, nullptr},
    {action::kUseBroom, kObjSomething, nullptr, kAnsCannotTellIfHit, {}, step::kNone, nullptr},
    {action::kUseBroom, kObjGate, nullptr, kAnsDoesntWork, {}, step::kNone, keeps<15>},
};

// Rows for the bone. Only the dog spends it; the shortest path there ends in the same fade as the
// special trick.
const RowCase kUseBoneCases[] = {
    {action::kUseBone, kObjDog, nullptr, kNoAnswer, {}, step::kDogBuriesBone,
     [](PlayScreen& p) {
         // The dog takes the bone: the action goes, the flag is set and the scene fades out while
         // the step runs.
         usedUp<16>(p);
         EXPECT_TRUE(p.story.dogGotBone);
         fadedOut(p);
     }},
    {action::kUseBone, kObjBroomstick, nullptr, kAnsEnoughAlready, {}, step::kNone, keeps<16>},
    {action::kUseBone, kObjSomething, nullptr, kNoAnswer, {}, step::kSomethingFirstSilence, keeps<16>},
    {action::kUseBone, kObjFishPerson, nullptr, kAnsFishRefusal, {{332, 0.4f}}, step::kNone, nullptr},
    {action::kUseBone, kObjMonique, nullptr, kAnsMoniqueDismayed, {{337, 0.3f}}, step::kNone, nullptr},
    {action::kUseBone, kObjWell, nullptr, kAnsNotAGoodIdea, {}, step::kNone, nullptr},
    {action::kUseBone, kObjStationaryWitch, nullptr, kAnsSheNotInterested, {}, step::kNone, nullptr},
    {action::kUseBone, kObjShadyCat, nullptr, kAnsShadyCatNotInterested, {}, step::kNone, nullptr},
    {action::kUseBone, kObjHomelessSkeleton, nullptr, kAnsSkeletonNotHisBone, {{328, 1.0f}}, step::kNone, nullptr},
    {action::kUseBone, kObjDogHouse, nullptr, kAnsJustTookIt, {}, step::kNone, nullptr},
    {action::kUseBone, kObjGate, nullptr, kAnsDoesntWork, {}, step::kNone, nullptr},
};

// Only the person starts the trick. The gate and yourself both get the same refusal, and after the
// gate the trick is still held.
const RowCase kUseSpecialTrickCases[] = {
    {action::kUseSpecialTrick, kObjPerson, nullptr, kNoAnswer, {}, step::kTrickBegins, fadedOut},
    {action::kUseSpecialTrick, kObjGate, nullptr, kAnsSpecialOccasion, {}, step::kNone, keeps<17>},
    {action::kUseSpecialTrick, kObjYourself, nullptr, kAnsSpecialOccasion, {}, step::kNone, nullptr},
};

// Rows for the treat. The letter row first marks the treat as taken, so that using it puts the
// treat down as a new object and clears that flag again.
const RowCase kUseTreatCases[] = {
    {action::kUseTreat, kObjYourself, nullptr, kAnsMaybeLater, {}, step::kNone, nullptr},
    {action::kUseTreat, kObjBat, nullptr, kAnsBatAsleep, {}, step::kNone, nullptr},
    {action::kUseTreat, kObjLetter, [](PlayScreen& p) { p.story.treatTaken = true; }, kNoAnswer, {}, step::kNone,
     [](PlayScreen& p) {
         usedUp<18>(p);
         EXPECT_FALSE(p.story.treatTaken);
         const SceneObject* treat = lastObject(p);
         EXPECT_EQ(objectName(kObjTreat), treat->name);
         EXPECT_TRUE(showsMesh(treat, mesh::kTreat));
         EXPECT_TRUE(showsTexture(treat->sceneObjectTexture(), picture::kSweetWrapper));
         // The treat is placed at fixed coordinates, checked through near's tolerance like the
         // rope and the pumpkin light.
         EXPECT_TRUE(near(treat->position, 11.12958f, 40.80397f, 8.63261f));
     }},
    {action::kUseTreat, kObjSpacedChair, nullptr, kAnsItsYours, {}, step::kNone, keeps<18>},
    {action::kUseTreat, kObjTable, nullptr, kAnsItsYours, {}, step::kNone, nullptr},
    {action::kUseTreat, kObjDog, nullptr, kAnsDoesntWork, {}, step::kNone, nullptr},
};

}  // namespace

// runCases takes the array and its length; the sizeof division counts the rows at compile time, so
// adding a row needs no other change.
TEST_F(ResolverTest, UseKnifeRows) { runCases(kUseKnifeCases, sizeof(kUseKnifeCases) / sizeof(kUseKnifeCases[0])); }

TEST_F(ResolverTest, UseRopeRows) { runCases(kUseRopeCases, sizeof(kUseRopeCases) / sizeof(kUseRopeCases[0])); }

TEST_F(ResolverTest, UseCoinRows) { runCases(kUseCoinCases, sizeof(kUseCoinCases) / sizeof(kUseCoinCases[0])); }

TEST_F(ResolverTest, UseCandleRows) {
    runCases(kUseCandleCases, sizeof(kUseCandleCases) / sizeof(kUseCandleCases[0]));
}

TEST_F(ResolverTest, UseLitCandleRows) {
    runCases(kUseLitCandleCases, sizeof(kUseLitCandleCases) / sizeof(kUseLitCandleCases[0]));
}

TEST_F(ResolverTest, UseBroomRows) { runCases(kUseBroomCases, sizeof(kUseBroomCases) / sizeof(kUseBroomCases[0])); }

TEST_F(ResolverTest, UseBoneRows) { runCases(kUseBoneCases, sizeof(kUseBoneCases) / sizeof(kUseBoneCases[0])); }

TEST_F(ResolverTest, UseSpecialTrickRows) {
    runCases(kUseSpecialTrickCases, sizeof(kUseSpecialTrickCases) / sizeof(kUseSpecialTrickCases[0]));
}

TEST_F(ResolverTest, UseTreatRows) { runCases(kUseTreatCases, sizeof(kUseTreatCases) / sizeof(kUseTreatCases[0])); }

// Four cuts carve the pumpkin through its meshes; only the first starts a
// step, and a fifth finds the work done.
TEST_F(ResolverTest, CarvingThePumpkinTakesFourCuts) {
    // Starts from a fresh world so the carving count is at zero before the first of the four cuts.
    freshWorld();
    const int32_t meshes[] = {133, 135, 136, 137};
    for (int32_t cut = 0; cut < 4; ++cut) {
        // Resetting the step before each cut means the step check below sees only what that one
        // cut set, not a step left over from the first cut.
        play().script.scriptStep = step::kNone;
        // Clearing the cues lets the next assertion demand exactly one cue per cut.
        cues.clear();
        execute(10, kObjBigPumpkin);
        EXPECT_EQ(cut + 1, play().story.pumpkinStage());
        EXPECT_TRUE(showsMesh(play().findSceneObject(kObjBigPumpkin), meshes[cut])) << cut;
        // The first cut (cut 0) sets a step; cuts 1 to 3 must leave the step as reset above. Cut 0
        // also plays cue 309 and the others 310, matching the knife rows.
        EXPECT_EQ(cut == 0 ? 57 : -1, play().script.scriptStep);
        ASSERT_EQ(1u, cues.size());
        EXPECT_EQ(cut == 0 ? 309 : 310, cues[0].number);
    }
    // A fifth cut, at stage 4, only answers that the carving is done; the stage does not go past
    // 4.
    execute(10, kObjBigPumpkin);
    EXPECT_EQ(answerText(kAnsDoneCarving), shownAnswer());
    EXPECT_EQ(4, play().story.pumpkinStage());
}

// The coin goes into the slot once; the slot then dispenses a candle at the
// left slider, and a second coin falls through.
TEST_F(ResolverTest, TheCoinSlotTakesOneCoinAndDispensesOneCandle) {
    // Passes kObjCandle to freshWorld, so the check below can count the candle that the slider
    // dispenses.
    freshWorld(kObjCandle);
    execute(3, kObjCoins);
    EXPECT_EQ(answerText(kAnsTookOneCoin), shownAnswer());
    // The coin taken just above is inserted and spent, so the next step tests the slider with no
    // coin in hand.
    execute(12, kObjCoinSlot);
    EXPECT_EQ(answerText(kAnsInsertedCoin), shownAnswer());
    EXPECT_FALSE(hasAction(play(), action::kUseCoin));
    // Moving the slider after a coin has gone in dispenses exactly one candle.
    execute(0, kObjLeftSlider);
    EXPECT_EQ(answerText(kAnsDispensedCandle), shownAnswer());
    EXPECT_EQ(1, countNamed(play(), kObjCandle));
    execute(3, kObjCoins);
    EXPECT_EQ(answerText(kAnsTookOneCoin), shownAnswer());
    // A second take while holding a coin is refused; the slot below then receives this held coin.
    execute(3, kObjCoins);
    EXPECT_EQ(answerText(kAnsAlreadyHaveCoin), shownAnswer());
    // Once the slot has dispensed, a coin falls through and stays in hand, and the slider no
    // longer moves.
    execute(12, kObjCoinSlot);
    EXPECT_EQ(answerText(kAnsFellThrough), shownAnswer());
    EXPECT_TRUE(hasAction(play(), action::kUseCoin));
    execute(0, kObjLeftSlider);
    EXPECT_EQ(answerText(kAnsDoesntMove), shownAnswer());
}
