/*
 * Tests MemoryReader on files written by writeScrambledFile into a TestDirectory. They cover
 * little-endian word and byte reads, and reads past the end, which return 0, keep the position and
 * set failed. A later successful read clears failed again. The tests also show that loads of empty
 * or missing files fail and leave length 0, that release clears the flag, and that readBlock takes
 * a whole block or nothing.
 */
#include <gtest/gtest.h>

#include "engine/MemoryReader.h"
#include "support/TestDirectory.h"

TEST(MemoryReader, ReadsUnscrambledWordsAndBytes) {
    TestDirectory dir;
    ASSERT_TRUE(writeScrambledFile("r.dat", {1, 2, 3, 4, 9, 8, 7}));
    MemoryReader reader;
    reader.loadFile("r.dat");
    ASSERT_FALSE(reader.failed());
    EXPECT_EQ(7, reader.getLength());
    // Bytes 1, 2, 3, 4 read little-endian give 0x04030201.
    EXPECT_EQ(67305985u, reader.readU32());
    EXPECT_FALSE(reader.failed());
    // Only three bytes remain, so the word read fails and the position stays at 4.
    EXPECT_EQ(0u, reader.readU32());
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(4, reader.getPosition());
    EXPECT_EQ(9, reader.readByte());
    EXPECT_EQ(8, reader.readByte());
    EXPECT_EQ(7, reader.readByte());
    // The successful byte reads have cleared the failure set by the word read.
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(0, reader.readByte());
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(7, reader.getPosition());
}

TEST(MemoryReader, WordExactlyAtTheEndSucceeds) {
    TestDirectory dir;
    ASSERT_TRUE(writeScrambledFile("w.dat", {0xff, 1, 0, 0, 0}));
    MemoryReader reader;
    reader.loadFile("w.dat");
    // Skipping 0xff makes the word start at offset 1 and end exactly at length 5.
    reader.readByte();
    EXPECT_EQ(1u, reader.readU32());
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.getLength(), reader.getPosition());
}

TEST(MemoryReader, FailedLoadsLeaveTheReaderEmpty) {
    TestDirectory dir;
    ASSERT_TRUE(writeScrambledFile("good.dat", {1, 2, 3, 4}));
    ASSERT_TRUE(writeFileBytes("empty.dat", {}));
    MemoryReader reader;
    reader.loadFile("good.dat");
    ASSERT_FALSE(reader.failed());
    // The failed load drops the earlier good contents as well.
    reader.loadFile("empty.dat");
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(0, reader.getLength());
    EXPECT_EQ(0u, reader.readU32());
    EXPECT_TRUE(reader.failed());
    reader.loadFile("missing.dat");
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(0, reader.getLength());
}

TEST(MemoryReader, ReleaseThenReloadClearsTheFlag) {
    TestDirectory dir;
    ASSERT_TRUE(writeScrambledFile("one.dat", {42}));
    MemoryReader reader;
    reader.loadFile("one.dat");
    reader.readByte();
    reader.readByte();
    ASSERT_TRUE(reader.failed());
    // Releasing clears the flag, and a read from the emptied reader fails again and returns 0.
    reader.release();
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(0, reader.readByte());
    EXPECT_TRUE(reader.failed());
    reader.loadFile("one.dat");
    EXPECT_EQ(42, reader.readByte());
    EXPECT_FALSE(reader.failed());
}

TEST(MemoryReader, BlocksAreTakenWholeOrNotAtAll) {
    TestDirectory dir;
    ASSERT_TRUE(writeScrambledFile("b.dat", {1, 2, 3, 4, 5}));
    MemoryReader reader;
    reader.loadFile("b.dat");
    // The pointer gives the bytes at the current position: 1 and 2 here.
    const uint8_t* first = reader.readBlock(2);
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(1, first[0]);
    EXPECT_EQ(2, first[1]);
    // Four more than are left: nothing taken, and the position stays.
    EXPECT_EQ(nullptr, reader.readBlock(4));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(2, reader.getPosition());
    // A negative length is refused like an oversized one, and the position is unchanged.
    EXPECT_EQ(nullptr, reader.readBlock(-1));
    EXPECT_EQ(2, reader.getPosition());
    // Exactly the three remaining bytes may be taken, and rest[2] is the last byte, 5.
    const uint8_t* rest = reader.readBlock(3);
    ASSERT_NE(nullptr, rest);
    EXPECT_EQ(5, rest[2]);
    EXPECT_EQ(reader.getLength(), reader.getPosition());
    reader.release();
    // After release, even a zero-length block is refused.
    EXPECT_EQ(nullptr, reader.readBlock(0));
    EXPECT_TRUE(reader.failed());
}
