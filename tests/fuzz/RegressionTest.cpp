// Every input kept in tests/fuzz/regressions/<target>/ (those that once made a reader crash or
// break a property, and the hostile files of the issues) goes through its fuzz target's entry
// again on every test run, without clang. An entry aborts on a broken property, so a regression
// fails this test.
#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* folder;
    void (*entry)(std::string_view input);
};

class FuzzRegression : public testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, EveryKeptInputIsReadWithoutAFault) {
    const fs::path folder = fs::path(SEISHUN_TEST_DIR) / "fuzz" / "regressions" / GetParam().folder;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().entry(text.str());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no input kept in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression,
                         testing::Values(Target{"save_reader", fuzzing::readSave}, Target{"records_reader", fuzzing::readRecords},
                                         Target{"template_loader", fuzzing::loadTemplate},
                                         Target{"script_parser", fuzzing::parseScript}),
                         [](const auto& row) { return std::string(row.param.folder); });

} // namespace
