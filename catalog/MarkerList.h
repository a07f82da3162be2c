// Every mesh vertex that a glow sprite is pinned to, one line each, grouped
// by the meshes that carry it: its name and its vertex number. The content
// generator moves each marked point to its vertex; the rooms and the script
// attach the glows there. Left and right are the owner's own, facing the way
// its mesh is built (+x). Include only through catalog/MarkerCatalog.h (it
// defines the macro).

// The dog awake: DogWaking, DogSniffing, DogEatingBone and DogGuarding.
QV_MARKER(DogLeftEye, 505)
QV_MARKER(DogRightEye, 2162)
// The lighter dog of DogChewing.
QV_MARKER(DogChewingLeftEye, 76)
QV_MARKER(DogChewingRightEye, 374)
// The white light just above the shady cat's head (ShadyCat, CatLookingUp,
// CatCowering).
QV_MARKER(ShadyCatHeadLight, 1031)
// The stone birds awake: LeftBirdAwake and RightBirdAwake.
QV_MARKER(LeftBirdLeftEye, 1433)
QV_MARKER(LeftBirdRightEye, 1043)
QV_MARKER(RightBirdLeftEye, 363)
QV_MARKER(RightBirdRightEye, 1063)
// The spider's four pairs of eyes, numbered from the innermost pair outward.
QV_MARKER(SpiderLeftEye1, 182)
QV_MARKER(SpiderRightEye1, 403)
QV_MARKER(SpiderLeftEye2, 197)
QV_MARKER(SpiderRightEye2, 421)
QV_MARKER(SpiderLeftEye3, 206)
QV_MARKER(SpiderRightEye3, 430)
QV_MARKER(SpiderLeftEye4, 188)
QV_MARKER(SpiderRightEye4, 412)
// The carved eyes of PumpkinLit and PumpkinLaughing.
QV_MARKER(PumpkinRightEye, 1090)
QV_MARKER(PumpkinLeftEye, 1092)
// The gate's eyes on its lintel: GateBreathing, GateOpening and GateOpen.
QV_MARKER(GateRightEye, 7584)
QV_MARKER(GateLeftEye, 7338)
// Monique, in all her meshes: the flower's top above her right hand, her
// chest and her left eye.
QV_MARKER(MoniqueFlower, 1486)
QV_MARKER(MoniqueChest, 1771)
QV_MARKER(MoniqueLeftEye, 1918)
// The leader of the procession, in all its meshes.
QV_MARKER(LeaderLeftEye, 1434)
QV_MARKER(LeaderRightEye, 1437)
// The homeless skeleton: SkeletonWalking and SkeletonStanding.
QV_MARKER(SkeletonLeftEye, 2688)
QV_MARKER(SkeletonRightEye, 2691)
// The witch.
QV_MARKER(WitchLeftEye, 242)
QV_MARKER(WitchRightEye, 835)
// The goat person, in all its meshes.
QV_MARKER(GoatPersonLeftEye, 3098)
QV_MARKER(GoatPersonRightEye, 6685)
// The fish person, in all its meshes.
QV_MARKER(FishPersonLeftEye, 316)
QV_MARKER(FishPersonRightEye, 1013)
// The person upstairs: PersonInChair and PersonPassing.
QV_MARKER(PersonLeftEye, 2)
QV_MARKER(PersonRightEye, 716)
