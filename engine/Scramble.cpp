#include "engine/Scramble.h"

#include <cstring>

namespace {
const uint8_t kScrambleKey[8] = {0x5e, 0x21, 0xa7, 0x3c, 0x90, 0xd4, 0x0b, 0x6f};
}

void scrambleBuffer(uint8_t* buffer, uint32_t count) {
    uint8_t sum = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t& byte = buffer[count - 1 - i];
        sum = static_cast<uint8_t>(sum + byte + kScrambleKey[i % 8]);
        byte = sum;
    }
}

namespace {

// a - b in each of the eight bytes of the words apart, without a borrow
// from one byte to the next.
uint64_t subtractBytes(uint64_t a, uint64_t b) {
    const uint64_t high = 0x8080808080808080ull;
    return ((a | high) - (b & ~high)) ^ ((a ^ ~b) & high);
}

}  // namespace

void unscrambleBuffer(uint8_t* buffer, uint32_t count) {
    if (count == 0) {
        return;
    }
    // Plain byte j is stored byte j less stored byte j + 1 (0 past the end)
    // and its key byte, (count - 1 - j) mod 8: it needs only stored bytes, so
    // the buffer can be walked from the front, eight bytes at a time, each
    // eight taking the key in the same order.
    const uint32_t last = count - 1;
    uint8_t keyBytes[8];
    for (uint32_t j = 0; j < 8; ++j) {
        keyBytes[j] = kScrambleKey[(last - j) % 8];
    }
    uint64_t key = 0;
    std::memcpy(&key, keyBytes, sizeof key);
    uint32_t j = 0;
    for (; last - j >= 8; j += 8) {
        uint64_t stored = 0;
        uint64_t after = 0;
        std::memcpy(&stored, buffer + j, sizeof stored);
        std::memcpy(&after, buffer + j + 1, sizeof after);
        const uint64_t plain = subtractBytes(subtractBytes(stored, after), key);
        std::memcpy(buffer + j, &plain, sizeof plain);
    }
    for (; j < last; ++j) {
        buffer[j] = static_cast<uint8_t>(buffer[j] - buffer[j + 1] - kScrambleKey[(last - j) % 8]);
    }
    buffer[last] = static_cast<uint8_t>(buffer[last] - kScrambleKey[0]);
}
