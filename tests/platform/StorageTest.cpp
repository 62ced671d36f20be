// Private storage: whole-file writes that replace atomically, so a failure keeps the old file.
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testing_support::TempDir;

std::size_t filesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(Storage, WritesReadsAndReplacesWholeFiles) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    eng::Storage storage(dir.path() / "seishun", log);
    EXPECT_FALSE(storage.exists("/lagoon.json"));
    EXPECT_EQ(storage.readText("/lagoon.json"), std::nullopt);
    EXPECT_TRUE(log.contains("lagoon.json"));

    ASSERT_TRUE(storage.writeText("/lagoon.json", "{\"Date\":1041}"));
    ASSERT_TRUE(storage.writeText("/lagoon.json", "{\"Date\":1042}"));
    EXPECT_TRUE(storage.exists("/lagoon.json"));
    EXPECT_EQ(storage.readText("/lagoon.json"), "{\"Date\":1042}");
    EXPECT_EQ(filesIn(storage.directory()), 1u);  // no temporary file left behind
    ASSERT_TRUE(storage.writeText("/empty.json", ""));
    EXPECT_EQ(storage.readText("/empty.json"), "");
}

class FailedWrite : public testing::TestWithParam<const char*> {};

TEST_P(FailedWrite, KeepsTheOldFileLogsAndReportsIt) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    eng::Storage storage(dir.path(), log);
    ASSERT_TRUE(storage.writeText("/biggest.json", "old"));
    const std::string stage = GetParam();
    storage.setFaultInjector([&](std::string_view at) { return at == stage; });

    EXPECT_FALSE(storage.writeText("/biggest.json", "new text that never lands"));
    EXPECT_EQ(storage.readText("/biggest.json"), "old");
    EXPECT_TRUE(log.contains("cannot write " + (dir.path() / "biggest.json").string() + " (" + stage + ")"));
    EXPECT_EQ(filesIn(dir.path()), 1u);

    storage.setFaultInjector({});
    EXPECT_TRUE(storage.writeText("/biggest.json", "new"));
    EXPECT_EQ(storage.readText("/biggest.json"), "new");
}

INSTANTIATE_TEST_SUITE_P(Stages, FailedWrite, testing::Values("open", "write", "sync", "rename"));

TEST(Storage, AFolderThatCannotBeWrittenIsReported) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    eng::Storage storage(dir.path(), log);
    ASSERT_TRUE(storage.writeText("/Initial.json", "old"));
    std::filesystem::remove_all(dir.path());  // the folder went away under the game
    EXPECT_FALSE(storage.writeText("/Initial.json", "new"));
    EXPECT_TRUE(log.contains("Initial.json"));
}

TEST(Storage, SetAsideMovesTheFileUnderAFreshName) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    eng::Storage storage(dir.path(), log);
    ASSERT_TRUE(storage.writeText("/lagoon.json", "garbage"));
    ASSERT_TRUE(storage.writeText("/lagoon.json.unreadable-1", "older garbage"));
    const auto aside = storage.setAside("/lagoon.json", "cannot be read");
    ASSERT_EQ(aside, "/lagoon.json.unreadable-2");
    EXPECT_FALSE(storage.exists("/lagoon.json"));
    EXPECT_EQ(storage.readText(*aside), "garbage");
}

} // namespace
