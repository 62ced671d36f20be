// The runner's own output: a print that cannot reach standard output (a full disk under a
// redirection) ends the run with a failure, never with 0.
#include "app/ProgramRun.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProgramOutput, APrintIntoAFullDeviceEndsTheRunWithAFailure) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "this machine has no /dev/full";
    testing_support::TempDir scratch;
    app_tests::writeFile(scratch.path() / "print.txt", "print scene\n");
    app_tests::Process game(app_tests::runArguments(scratch.path() / "data", scratch.path() / "print.txt"), scratch.path(),
                            "/dev/full");
    const app_tests::Finished finished = game.wait();
    EXPECT_EQ(finished.status, 3) << finished.err;
    EXPECT_NE(finished.err.find("standard output could not be written"), std::string::npos) << finished.err;
}

} // namespace
