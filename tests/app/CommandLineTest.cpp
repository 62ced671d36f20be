// The command line: modes, options, and a one-line fault for anything else.
#include "app/CommandLine.h"
#include "app/ScriptLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The arguments start at the mode word, without the program's name.
TEST(CommandLine, RunTakesEveryOptionOfTheRunner) {
    std::string error;
    const auto cl = app::parseCommandLine(
        {"run", "--data-dir", "/tmp/d", "--seed", "7", "--assets", "mods", "--script", "s.txt"}, error);
    // The fatal assertion stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(cl.has_value()) << error;
    EXPECT_EQ(cl->mode, app::Mode::Run);
    EXPECT_EQ(cl->options.dataDir, "/tmp/d");
    EXPECT_EQ(cl->options.seed, 7u);
    EXPECT_EQ(cl->options.assetsDir, "mods");
    EXPECT_EQ(cl->scriptFile, "s.txt");
}

TEST(CommandLine, AutoplayTakesItsOptions) {
    std::string error;
    const auto cl = app::parseCommandLine({"autoplay", "--games", "20", "--seed", "5", "--policy", "random", "--jobs", "3",
                                           "--report", "r.html", "--keep-failures", "kept"},
                                          error);
    ASSERT_TRUE(cl.has_value()) << error;
    EXPECT_EQ(cl->mode, app::Mode::Autoplay);
    EXPECT_EQ(cl->autoplay.games, 20);
    // The same --seed word lands in the autoplay options here, while run keeps it in the general
    // ones.
    EXPECT_EQ(cl->autoplay.seed, 5u);
    EXPECT_EQ(cl->autoplay.policy, "random");
    EXPECT_EQ(cl->autoplay.jobs, 3);
    EXPECT_EQ(cl->autoplay.reportFile, "r.html");
    EXPECT_EQ(cl->autoplay.keepFailuresDir, "kept");
}

struct ModeCase {
    Args args;
    app::Mode mode;
};

class Modes : public testing::TestWithParam<ModeCase> {};

// With no arguments, or with an option in first place, no mode is named and the window is chosen;
// its options are still read, as in "--seed 3".
TEST_P(Modes, AreChosenByTheFirstWord) {
    std::string error;
    const auto cl = app::parseCommandLine(GetParam().args, error);
    ASSERT_TRUE(cl.has_value()) << error;
    EXPECT_EQ(cl->mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Words, Modes,
                         testing::Values(ModeCase{{}, app::Mode::Window}, ModeCase{{"--seed", "3"}, app::Mode::Window},
                                         ModeCase{{"run"}, app::Mode::Run}, ModeCase{{"lint", "--assets", "m"}, app::Mode::Lint},
                                         ModeCase{{"--help"}, app::Mode::Help}, ModeCase{{"-h"}, app::Mode::Help},
                                         ModeCase{{"--version"}, app::Mode::Version}));

struct BadCase {
    Args args;
    const char* error;  // a fragment of the one-line message
};

class BadArguments : public testing::TestWithParam<BadCase> {};

// The message must hold the expected fragment and no line break, so a case need not spell out the
// whole text.
TEST_P(BadArguments, GiveOneLine) {
    std::string error;
    EXPECT_FALSE(app::parseCommandLine(GetParam().args, error).has_value());
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Options belong to modes: --data-dir is good for run but unknown to lint and autoplay, and
// --games is unknown to run. A stray word such as "extra" is reported as an unknown option too.
// "-1" after --seed counts as its value despite the dash, so the fault is the number and not a
// missing value.
INSTANTIATE_TEST_SUITE_P(
    Words, BadArguments,
    testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"}, BadCase{{"run", "extra"}, "unknown option 'extra'"},
                    BadCase{{"run", "--seed", "abc"}, "--seed needs a whole number"},
                    BadCase{{"run", "--seed", "-1"}, "--seed needs a whole number"}, BadCase{{"run", "--seed"}, "--seed needs a value"},
                    BadCase{{"run", "--data-dir"}, "--data-dir needs a value"},
                    BadCase{{"lint", "--data-dir", "d"}, "unknown option '--data-dir'"},
                    BadCase{{"--script", "s.txt"}, "unknown option '--script'"},
                    BadCase{{"--help", "run"}, "--help takes no arguments"},
                    BadCase{{"--version", "x"}, "--version takes no arguments"},
                    BadCase{{"autoplay", "--games", "0"}, "--games needs a whole number of at least 1"},
                    BadCase{{"autoplay", "--jobs", "x"}, "--jobs needs a whole number"},
                    BadCase{{"autoplay", "--data-dir", "d"}, "unknown option '--data-dir'"},
                    BadCase{{"run", "--games", "2"}, "unknown option '--games'"}));

// A script line, the words it splits into, and the raw text expected after the second word.
struct LineCase {
    std::string text;
    std::vector<std::string> words;
    std::string restAfterSecond;
};

class ScriptLines : public testing::TestWithParam<LineCase> {};

TEST_P(ScriptLines, SplitAtSpacesWithQuotedWordsWhole) {
    const auto line = app::ScriptLine::parse(GetParam().text);
    ASSERT_TRUE(line.has_value());
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line->size(); ++i) words.push_back((*line)[i]);
    EXPECT_EQ(words, GetParam().words);
    // Index 1 is the second word. The words lose their quotes and backslashes but the rest keeps
    // them as typed: after "input Name" the third word is 山田 太郎, while the rest still has the
    // quotes around it.
    EXPECT_EQ(line->rest(1), GetParam().restAfterSecond);
}

// The cases fix the edges of the splitting: repeated and trailing spaces make no empty words, \"
// inside quotes is a plain quote, and a closing quote ends its word, so "Name"Panel gives two. A
// line of only a tab parses to no words, and asking for the rest after its absent second word
// gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLines,
    testing::Values(LineCase{"click  Starting ", {"click", "Starting"}, ""},
                    LineCase{"input Name \"山田 太郎\"", {"input", "Name", "山田 太郎"}, "\"山田 太郎\""},
                    LineCase{"set NAME \"a \\\"b\\\" c\"", {"set", "NAME", "a \"b\" c"}, "\"a \\\"b\\\" c\""},
                    LineCase{"print text \"Name\"Panel", {"print", "text", "Name", "Panel"}, "\"Name\"Panel"},
                    LineCase{"\t", {}, ""}));

// An open quote yields no line at all, which callers can tell from a blank line, as that parses
// with zero words.
TEST(ScriptLine, AnUnclosedQuoteDoesNotParse) { EXPECT_FALSE(app::ScriptLine::parse("input Name \"太郎").has_value()); }

} // namespace
