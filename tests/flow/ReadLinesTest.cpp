// The lines read, kept in "/read.json" of the data folder: written as lines are passed, read
// back by a later run, written atomically, and a broken file ignored with a log line.
#include "flow/ReadLines.h"
#include "flow/StatusBox.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using seishun::ReadLines;
using testing_support::TestWorld;

ReadLines& readLinesOf(TestWorld& t) {
    seishun::ensureStatusBox(*t.world);
    t.step();
    return seishun::readLines(*t.world);
}

TEST(ReadLines, AreWrittenAtOnceThenAtMostOnceASecond) {
    TestWorld t;
    t.log.setEcho(false);
    ReadLines& read = readLinesOf(t);
    read.markRead("Kiryu2", 1);
    read.markRead("Kiryu2", 0);
    t.step();
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), std::optional<std::string>(R"({"Kiryu2":[0,1]})"));
    read.markRead("Studied", 4);
    t.step();
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), std::optional<std::string>(R"({"Kiryu2":[0,1]})"));
    t.backend->runFor(1.0);
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), std::optional<std::string>(R"({"Kiryu2":[0,1],"Studied":[4]})"));

    // A later run finds them.
    TestWorld later;
    ASSERT_TRUE(later.storage->writeText(seishun::kReadLinesFile, *t.storage->readText(seishun::kReadLinesFile)));
    ReadLines& again = readLinesOf(later);
    EXPECT_TRUE(again.wasRead("Kiryu2", 0));
    EXPECT_TRUE(again.wasRead("Studied", 4));
    EXPECT_FALSE(again.wasRead("Studied", 3));
    EXPECT_FALSE(again.wasRead("Kiryu3", 0));
}

TEST(ReadLines, TheFileHoldsEveryLineInOrderWhateverOrderTheyWereReadIn) {
    TestWorld t;
    t.log.setEcho(false);
    ASSERT_TRUE(t.storage->writeText(seishun::kReadLinesFile, R"({"Empty":[],"Kiryu2":[0,5]})"));
    ReadLines& read = readLinesOf(t);
    read.markRead("Kiryu2", 3);  // between lines read in an earlier run
    read.markRead("Kiryu2", 9);
    read.markRead("Kiryu2", 5);  // read already
    read.markRead("Empty", 2);
    read.markRead("Asahi", 1);  // a conversation new to the file, before the others
    read.markRead("Asahi", 0);
    t.backend->runFor(1.0);
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile),
              std::optional<std::string>(R"({"Asahi":[0,1],"Empty":[2],"Kiryu2":[0,3,5,9]})"));
}

TEST(ReadLines, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
    TestWorld t;
    t.log.setEcho(false);
    ReadLines& read = readLinesOf(t);
    read.markRead("Kiryu2", 0);
    t.step();
    const auto before = t.storage->readText(seishun::kReadLinesFile);
    bool fail = true;
    t.storage->setFaultInjector([&fail](std::string_view stage) { return fail && stage == "rename"; });
    read.markRead("Kiryu2", 1);
    t.backend->runFor(1.0);
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), before);
    fail = false;
    t.backend->runFor(1.0);
    EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), std::optional<std::string>(R"({"Kiryu2":[0,1]})"));
}

TEST(ReadLines, ABrokenFileIsIgnoredWithALogLine) {
    const char* broken[] = {"{\"Kiryu2\": [0, 1", "[0, 1]", R"({"Kiryu2": 3})", R"({"Kiryu2": [-1]})", R"({"Kiryu2": ["0"]})",
                            R"({"Kiryu2": [1.5]})"};
    for (const char* text : broken) {
        TestWorld t;
        t.log.setEcho(false);
        ASSERT_TRUE(t.storage->writeText(seishun::kReadLinesFile, text));
        ReadLines& read = readLinesOf(t);
        EXPECT_TRUE(t.log.contains("/read.json ignored")) << text;
        EXPECT_FALSE(read.wasRead("Kiryu2", 0)) << text;
        // Reading goes on, and the next write replaces the broken file.
        read.markRead("Kiryu2", 2);
        t.step();
        EXPECT_EQ(t.storage->readText(seishun::kReadLinesFile), std::optional<std::string>(R"({"Kiryu2":[2]})")) << text;
    }
}

} // namespace

// The file's text is the JSON object of arrays, and reads back as the lines written, whatever
// the names hold.
TEST(ReadLines, TheFileTextIsTheJsonObjectOfTheLines) {
    const seishun::ReadLines::Lines lines = {{"Kiryu2", {0, 1, 12}}, {"Empty", {}}, {"Quote\"And\\Slash", {3}}, {"花子", {7}}};
    const std::string text = seishun::ReadLines::write(lines);
    EXPECT_EQ(text, R"({"Empty":[],"Kiryu2":[0,1,12],"Quote\"And\\Slash":[3],"花子":[7]})");
    seishun::ReadLines::Lines back;
    std::string fault;
    ASSERT_TRUE(seishun::ReadLines::read(text, back, fault)) << fault;
    EXPECT_EQ(back, lines);
    EXPECT_EQ(seishun::ReadLines::write({}), "{}");
}
