#ifndef QUENDRALVOSS_CATALOG_MARKERCATALOG_H
#define QUENDRALVOSS_CATALOG_MARKERCATALOG_H

#include <cstdint>

// The named glow vertices of the game's meshes, from the one list in
// catalog/MarkerList.h: constants such as marker::kDogLeftEye, shared by the
// rooms and the script (which pin glows to them), the content generator
// (which puts the marked points there) and the tests. It includes nothing of
// the game's own.

namespace marker {
#define QV_MARKER(name, vertex) constexpr int32_t k##name = vertex;
#include "catalog/MarkerList.h"
#undef QV_MARKER

// The spider's eight eyes in the order the generator lays them: pair by pair
// from the innermost, left before right. The rooms colour them by pair.
constexpr int32_t kSpiderEyes[8] = {kSpiderLeftEye1, kSpiderRightEye1, kSpiderLeftEye2, kSpiderRightEye2,
                                    kSpiderLeftEye3, kSpiderRightEye3, kSpiderLeftEye4, kSpiderRightEye4};
}  // namespace marker

#endif
