// Private storage: whole-file writes that replace atomically, so a failure keeps the old file.
#include "platform/FileRead.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

// Counts the entries directly inside the folder, of whatever kind. The tests use it to notice a
// temporary file left beside the real one. The folder must exist, or the iterator throws.
std::size_t filesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(Storage, WritesReadsAndReplacesWholeFiles) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    // The test does not make this subfolder itself; the writes below succeed all the same.
    eng::Storage storage(dir.path() / "seishun", log);
    EXPECT_FALSE(storage.exists("/lagoon.json"));
    // A missing file reads as no value and leaves a log line, whereas the empty file written
    // further down reads as an empty string. Callers can tell the two apart.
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

// The parameter is the name of the write stage that is made to fail.
class FailedWrite : public testing::TestWithParam<const char*> {};

TEST_P(FailedWrite, KeepsTheOldFileLogsAndReportsIt) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    eng::Storage storage(dir.path(), log);
    ASSERT_TRUE(storage.writeText("/biggest.json", "old"));
    const std::string stage = GetParam();
    // The storage passes the injector the name of a stage, and true makes that stage fail. The
    // lambda holds `stage` by reference, so the string must live as long as the injector is set.
    storage.setFaultInjector([&](std::string_view at) { return at == stage; });

    EXPECT_FALSE(storage.writeText("/biggest.json", "new text that never lands"));
    EXPECT_EQ(storage.readText("/biggest.json"), "old");
    EXPECT_TRUE(log.contains("cannot write " + (dir.path() / "biggest.json").string() + " (" + stage + ")"));
    // One entry means the old file alone: the temporary file is gone even when the failure comes
    // as late as the rename.
    EXPECT_EQ(filesIn(dir.path()), 1u);

    // An empty injector ends the faults. The same storage object must then write normally, with
    // nothing left over from the failed attempt.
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
    // The folder is removed only after the storage was opened and used, so the failure comes from
    // a real file operation and not from the injector. The write does not bring the folder back.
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
    // The first fresh name is already taken, so the move has to go on to number 2 and leave the
    // older file as it is.
    ASSERT_TRUE(storage.writeText("/lagoon.json.unreadable-1", "older garbage"));
    const auto aside = storage.setAside("/lagoon.json", "cannot be read");
    ASSERT_EQ(aside, "/lagoon.json.unreadable-2");
    EXPECT_FALSE(storage.exists("/lagoon.json"));
    // The returned name has the same leading slash form as the others, so it can be handed
    // straight back to the storage.
    EXPECT_EQ(storage.readText(*aside), "garbage");
}

// A storage folder of its own, its log kept quiet.
class StorageFolder : public testing::Test {
protected:
    StorageFolder() { log.setEcho(false); }
    TempDir dir;
    eng::Log log;
    // Members are built in the order they are declared, and the storage needs the folder's path
    // and the log, so it has to stay last. It is also destroyed first.
    eng::Storage storage{dir.path(), log};
};

// What stands at a file's place may be no file at all, or a file no game ever wrote: it is
// refused with a line saying what it is, without reading it (a pipe would wait for a writer
// forever, a device or a huge file would fill the memory).
struct OddFileCase {
    // `make` puts the odd thing at the given path, and `logged` is the text expected right after
    // the path and colon in the log line.
    const char* label;
    std::function<void(const std::filesystem::path& at)> make;
    const char* logged;
};

class OddFile : public StorageFolder, public testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFile, IsRefusedWithoutReadingAndSaysWhatItIs) {
    // The path comes from the storage itself, so the odd thing stands exactly where the read will
    // look.
    GetParam().make(storage.pathOf("/lagoon.json"));
    EXPECT_EQ(storage.readText("/lagoon.json"), std::nullopt);
    EXPECT_TRUE(log.contains("cannot read " + storage.pathOf("/lagoon.json").string() + ": " + GetParam().logged))
        << (log.lines().empty() ? "" : log.lines().back());
}

// The link is judged by what it points to, so it is reported as a device. "HugeFile" is one byte
// over the limit, the smallest size that must be refused, and its text is only the beginning of
// the reason.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFile,
    testing::Values(
        OddFileCase{"Directory", [](const auto& at) { std::filesystem::create_directory(at); }, "a directory, not a file"},
        OddFileCase{"Pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "a pipe, not a file"},
        OddFileCase{"LinkToEndlessDevice", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
                    "a device, not a file"},
        OddFileCase{"HugeFile",
                    [](const auto& at) {
                        // The unnamed stream closes at the end of this statement, so the file is
                        // complete on disk before it is resized.
                        std::ofstream(at) << "{}";
                        std::filesystem::resize_file(at, eng::kMaxDataFileBytes + 1);
                    },
                    "larger than"},
        OddFileCase{"Missing", [](const auto&) {}, "missing"}),
    [](const auto& row) { return std::string(row.param.label); });

// The limit itself is allowed, for writing as well as for reading.
TEST_F(StorageFolder, AFileAtTheSizeLimitIsStillRead) {
    const std::string largest(eng::kMaxDataFileBytes, 'x');
    ASSERT_TRUE(storage.writeText("/biggest.json", largest));
    EXPECT_EQ(storage.readText("/biggest.json")->size(), largest.size());
    // One byte more would not be read back, so it is not written either.
    EXPECT_FALSE(storage.writeText("/biggest.json", largest + "x"));
    // The size is still that of the first write, so the refused one did not touch the file.
    EXPECT_EQ(storage.readText("/biggest.json")->size(), largest.size());
}

// The log keeps its lines through the whole test, so the case without an old file has to come
// first; afterwards "the old file is kept" would already be there.
TEST_F(StorageFolder, AFailedWriteSaysTheOldFileIsKeptOnlyWhereThereWasOne) {
    storage.setFaultInjector([](std::string_view stage) { return stage == "write"; });
    EXPECT_FALSE(storage.writeText("/bigInitial.json", "{}"));
    EXPECT_TRUE(log.contains("no file was written"));
    EXPECT_FALSE(log.contains("the old file is kept"));
    EXPECT_FALSE(storage.exists("/bigInitial.json"));
    EXPECT_EQ(storage.failedWrites(), 1u);

    storage.setFaultInjector({});
    ASSERT_TRUE(storage.writeText("/bigInitial.json", "{}"));
    storage.setFaultInjector([](std::string_view stage) { return stage == "rename"; });
    EXPECT_FALSE(storage.writeText("/bigInitial.json", "{\"new\":1}"));
    EXPECT_TRUE(log.contains("the old file is kept"));
    // The successful write in between does not reset the count, which goes from 1 to 2.
    EXPECT_EQ(storage.failedWrites(), 2u);
}

// By this stage the new file has already taken its place, so the write returns true and is not
// counted as failed; the trouble is only logged.
TEST_F(StorageFolder, AFolderThatCannotBeSyncedAfterTheRenameIsToldButTheWriteStands) {
    storage.setFaultInjector([](std::string_view stage) { return stage == "folder sync"; });
    EXPECT_TRUE(storage.writeText("/lagoon.json", "new"));
    EXPECT_EQ(storage.readText("/lagoon.json"), "new");
    EXPECT_TRUE(log.contains("could not sync its folder"));
    EXPECT_EQ(storage.failedWrites(), 0u);
}

// The pid of a process that has ended.
long endedProcess() {
    // The child leaves through `_exit`, so it runs none of the test program's exit handlers. The
    // parent then waits for it, because an ended child that is not waited for still holds its pid.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(Storage, TemporaryFilesOfEndedRunsAreRemovedWhenTheFolderIsOpened) {
    TempDir dir;
    const auto file = [&](const std::string& name) { std::ofstream(dir.path() / name) << "x"; };
    // A leftover is recognised by ".tmp" followed by nothing but a pid, and it goes only if that
    // process has ended. "lagoon.json.tmp12ab" has letters after the digits and "notes.tmp" has no
    // number, so both stay.
    const std::string ended = std::to_string(endedProcess());
    file("lagoon.json");
    file("lagoon.json.tmp" + ended);
    file("biggest.json.tmp" + ended);
    file("biggest.json.tmp" + std::to_string(::getppid()));  // a run still going
    file("notes.tmp");                                       // not one of ours
    file("lagoon.json.tmp12ab");
    eng::Log log;
    log.setEcho(false);
    // The cleaning happens while the storage is being constructed, so the files must all be in
    // place before this line.
    eng::Storage storage(dir.path(), log);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"lagoon.json", "biggest.json.tmp" + std::to_string(::getppid()), "notes.tmp",
                                           "lagoon.json.tmp12ab"}));
    EXPECT_TRUE(log.contains("removed 2 temporary files"));
}

} // namespace
