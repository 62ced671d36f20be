// The program under strace's fault injection: a full disk, a failing sync or rename at one
// chosen write of a save, of a new game and of the start-up. The files on storage stay as they
// were, the failure is logged and shown, and the game goes on.
#include "app/ProgramRun.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using app_tests::Finished;
using app_tests::readFile;
using app_tests::writeFile;

// Whether strace can trace here (it needs ptrace, which a sandbox may forbid).
std::optional<std::string> straceMissing() {
    if (!app_tests::installed("strace")) return "strace is not installed (tools/setup.sh installs it)";
    testing_support::TempDir scratch;
    const Finished probe = app_tests::run({"strace", "-f", "-qq", "-o", "/dev/null", "true"}, scratch.path());
    if (probe.status != 0) return "strace cannot trace here (no ptrace permission?): " + probe.err;
    return std::nullopt;
}

// One call of the storage to make fail: the `occurrence`-th `syscall` on a temporary file of
// `file` ("/lagoon.json"), with `error`.
struct Fault {
    const char* label;
    const char* syscall;  // "write", "fsync" or "rename"
    const char* error;    // "ENOSPC", "EIO", "EXDEV"
};

constexpr Fault kFaults[] = {
    {"FullDiskOnWrite", "write", "ENOSPC"},
    {"IoErrorOnSync", "fsync", "EIO"},
    {"CrossDeviceRename", "rename", "EXDEV"},
    {"IoErrorOnRename", "rename", "EIO"},
};

// A moment of the game and what must hold after the fault.
struct Moment {
    const char* label;
    const char* file;  // whose temporary file the fault hits, the first time it is written
    const char* script;
    const char* output;  // what the script prints, the notice included
};

// Earlier runs leave a student of week 1073 and records with one finished student.
constexpr const char* kEarlierRun = R"(frames 1
set NAME "前の学生"
set Date 1072
set-lifetime ZezirizusList [{"Name":"先輩","Japanese":70.5,"Math":50,"English":40,"Science":30,"Social":20,"End":"芸人","Message":"","finishedpeople":"/Kamo"}]
set MovieName "NextDay"
scene Movie
wait 2.2
print scene
)";

constexpr Moment kMoments[] = {
    // The week's automatic save: its records file is written first.
    {"WeekSave", "/biggest.json", R"(frames 1
set NAME "次の学生"
set Date 1073
set MovieName "NextDay"
scene Movie
wait 2.2
print active ErrorNotice
click ErrorGoOn
frames 2
print scene
)",
     "true\nNANIWO\n"},
    // Naming a new student saves at every change of the name.
    {"NewGame", "/biggest.json", R"(frames 1
scene LoadScene
frames 1
click Beginning
click Byes
tap
tap
input NameInput テスト
print active ErrorNotice
click ErrorGoOn
print active Decide
)",
     "true\ntrue\n"},
    // The start-up writes the starting values each time; the title tells the failure.
    {"StartUp", "/Initial.json", R"(frames 1
print active ErrorNotice
click ErrorGoOn
tap
frames 70
print scene
)",
     "true\nGameOrDic\n"},
};

std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.label; }
std::ostream& operator<<(std::ostream& out, const Moment& moment) { return out << moment.label; }

// The number that strace's `when=` gives the call: its place among all calls of that syscall.
std::optional<int> placeOf(const std::string& trace, const std::string& syscall, const std::string& temporaryOf) {
    std::istringstream lines(trace);
    std::string line;
    int seen = 0;
    while (std::getline(lines, line)) {
        const auto name = line.find_first_not_of("0123456789 ");
        if (name == std::string::npos || line.compare(name, syscall.size() + 1, syscall + "(") != 0) continue;
        ++seen;
        if (line.find(temporaryOf + ".tmp", name) != std::string::npos) return seen;
    }
    return std::nullopt;
}

class FaultInjection : public testing::TestWithParam<std::tuple<Moment, Fault>> {
protected:
    void SetUp() override {
        if (auto why = straceMissing()) GTEST_SKIP() << *why;
    }
    // A data folder as the earlier run left it.
    fs::path earlierFolder(const std::string& name) {
        const fs::path folder = scratch.path() / name;
        fs::create_directories(folder);
        writeFile(scratch.path() / "earlier.txt", kEarlierRun);
        const Finished earlier = app_tests::run(app_tests::runArguments(folder, scratch.path() / "earlier.txt"), scratch.path());
        EXPECT_EQ(earlier.out, "NANIWO\n") << earlier.err;
        return folder;
    }
    testing_support::TempDir scratch;
};

TEST_P(FaultInjection, KeepsTheFilesLogsAndShowsTheFailureAndTheGameGoesOn) {
    const auto& [moment, fault] = GetParam();
    const fs::path script = scratch.path() / "script.txt";
    writeFile(script, moment.script);

    // A first run finds the call: strace counts every call of the syscall, the game's own and
    // those of the libraries alike.
    const fs::path traced = earlierFolder("traced");
    const fs::path trace = scratch.path() / "trace.txt";
    std::vector<std::string> tracing{"strace", "-f", "-qq", "-y", "-o", trace.string(), "-e", std::string("trace=") + fault.syscall};
    for (auto& argument : app_tests::runArguments(traced, script)) tracing.push_back(argument);
    const Finished plain = app_tests::run(tracing, scratch.path());
    const auto place = placeOf(readFile(trace), fault.syscall, moment.file);
    ASSERT_TRUE(place.has_value()) << "no " << fault.syscall << " of " << moment.file << "'s temporary file\n" << plain.err;

    const fs::path folder = earlierFolder("injected");
    const auto before = app_tests::filesIn(folder);
    std::vector<std::string> injecting{"strace", "-f", "-qq", "-o", "/dev/null", "-e", std::string("trace=") + fault.syscall,
                                       "-e", std::string("inject=") + fault.syscall + ":error=" + fault.error + ":when=" + std::to_string(*place)};
    for (auto& argument : app_tests::runArguments(folder, script)) injecting.push_back(argument);
    const Finished run = app_tests::run(injecting, scratch.path());

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, moment.output) << run.err;
    EXPECT_NE(run.err.find(std::string("cannot write ") + (folder.string() + moment.file)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the old file is kept"), std::string::npos) << run.err;
    EXPECT_EQ(app_tests::filesIn(folder), before) << "the files of the earlier run are not byte-identical";
}

INSTANTIATE_TEST_SUITE_P(Moments, FaultInjection, testing::Combine(testing::ValuesIn(kMoments), testing::ValuesIn(kFaults)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).label) + "_" + std::get<1>(row.param).label;
                         });

// The failure of the issue this guards against: the pristine copy missing, its write failing
// (a full disk), and then the records of earlier games written over by fresh ones.
TEST(FaultInjectionStartUp, AFailedPristineCopyWriteNeverCostsTheRecordsOfEarlierGames) {
    if (auto why = straceMissing()) GTEST_SKIP() << *why;
    testing_support::TempDir scratch;
    const fs::path folder = scratch.path() / "data";
    fs::create_directories(folder);
    writeFile(scratch.path() / "earlier.txt", kEarlierRun);
    ASSERT_EQ(app_tests::run(app_tests::runArguments(folder, scratch.path() / "earlier.txt"), scratch.path()).out, "NANIWO\n");
    fs::remove(folder / "bigInitial.json");
    const std::string records = readFile(folder / "biggest.json");

    // The start-up writes "/Initial.json" and then the missing pristine copy: its write fails.
    writeFile(scratch.path() / "save.txt", R"(frames 1
print active ErrorNotice
click ErrorGoOn
set Date 1073
set MovieName "NextDay"
scene Movie
wait 2.2
print scene
)");
    std::vector<std::string> tracing{"strace", "-f", "-qq", "-y", "-o", (scratch.path() / "trace.txt").string(), "-e", "trace=write"};
    for (auto& argument : app_tests::runArguments(scratch.path() / "dry", scratch.path() / "save.txt")) tracing.push_back(argument);
    fs::create_directories(scratch.path() / "dry");
    fs::copy(folder, scratch.path() / "dry", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    (void)app_tests::run(tracing, scratch.path());
    const auto place = placeOf(readFile(scratch.path() / "trace.txt"), "write", "/bigInitial.json");
    ASSERT_TRUE(place.has_value());

    std::vector<std::string> full{"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=write",
                                  "-e", "inject=write:error=ENOSPC:when=" + std::to_string(*place)};
    for (auto& argument : app_tests::runArguments(folder, scratch.path() / "save.txt")) full.push_back(argument);
    const Finished run = app_tests::run(full, scratch.path());
    EXPECT_EQ(run.out, "true\nNANIWO\n") << run.err;
    EXPECT_NE(run.err.find("bigInitial.json"), std::string::npos) << run.err;
    // The week's save wrote the records again: with the finished student of the earlier game.
    EXPECT_NE(readFile(folder / "biggest.json").find("先輩"), std::string::npos) << readFile(folder / "biggest.json");
    EXPECT_NE(records.find("先輩"), std::string::npos);
}

} // namespace
