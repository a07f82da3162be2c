#include "app/SaveCodec.h"

#include <cmath>
#include <limits>

#include "app/FatalError.h"
#include "text/Text.h"

namespace {
const uint32_t kTrueWord = 792;
const uint32_t kFalseWord = 990;
const uint32_t kIntOffset = 669;
const uint32_t kFloatOffset = 669669;
// A float word holds the value in steps of 1 / kFloatScale.
const double kFloatScale = 10000.0;
// The steps of the word every out-of-range value and NaN are stored as.
const int32_t kSaturatedSteps = std::numeric_limits<int32_t>::min();

int32_t floatWordSteps(uint32_t word) { return static_cast<int32_t>(word - kFloatOffset); }
}  // namespace

const char* saveFileName() { return "game.sav"; }

uint32_t encodeSaveBool(bool value) { return value ? kTrueWord : kFalseWord; }

bool decodeSaveBool(uint32_t word) {
    if (word == kTrueWord) {
        return true;
    }
    if (word != kFalseWord) {
        raiseFatalError(kFatalGeneral, text::kErrorSaveCorrupted);
    }
    return false;
}

uint32_t encodeSaveInt(int32_t value) { return static_cast<uint32_t>(value) + kIntOffset; }

int32_t decodeSaveInt(uint32_t word) { return static_cast<int32_t>(word - kIntOffset); }

uint32_t encodeSaveFloat(float value) {
    const double scaled = static_cast<double>(value) * kFloatScale;
    int32_t steps;
    // The range test also catches NaN, for which every comparison is false.
    if (!(scaled > -2147483649.0 && scaled < 2147483648.0)) {
        steps = kSaturatedSteps;
    } else {
        steps = static_cast<int32_t>(scaled);
        if (steps == 0 && value != 0.0f) {
            steps = value > 0.0f ? 1 : -1;
        }
    }
    return static_cast<uint32_t>(steps) + kFloatOffset;
}

float decodeSaveFloat(uint32_t word) {
    const int32_t steps = floatWordSteps(word);
    float value = static_cast<float>(static_cast<double>(steps) / kFloatScale);
    if (steps == 0) {
        return value;
    }
    // The nearest float can lie a hair nearer zero than the step, where the
    // next save would truncate it to the step before; the product that encode
    // forms is exact in double, so encode itself tells.
    const int32_t back = floatWordSteps(encodeSaveFloat(value));
    if (steps > 0 ? back < steps : back > steps) {
        value = std::nextafter(value, steps > 0 ? std::numeric_limits<float>::infinity()
                                                : -std::numeric_limits<float>::infinity());
    }
    return value;
}

float saveFloatStepAwayFromZero(float decoded) {
    const uint32_t word = encodeSaveFloat(decoded);
    const int32_t steps = floatWordSteps(word);
    if (steps == 0 || steps == kSaturatedSteps || steps == std::numeric_limits<int32_t>::max()) {
        return decoded;
    }
    return decodeSaveFloat(steps > 0 ? word + 1u : word - 1u);
}
