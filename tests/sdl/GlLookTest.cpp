// The look at OpenGL in a child process: its answer read from what the child wrote, and a child
// that fails, hangs or cannot start leaves a failed look, never a wait or a guess.
#include "platform/sdl/GlLook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using eng::sdl::GlLook;
using eng::sdl::GlLookAhead;
using Outcome = GlLook::Outcome;

TEST(GlLook, TheChildsAnswerIsReadFromItsFirstLine) {
    struct Case {
        const char* written;
        const char* howItEnded;
        Outcome outcome;
        const char* renderer;
    };
    // Whatever follows "renderer:" on the first line is the name, even when it is empty, whereas
    // no output at all is a failure. The last row shows that a bad ending outweighs a well-formed
    // answer.
    const Case cases[] = {
        {"renderer:llvmpipe (LLVM 15.0.6, 256 bits)\n", "", Outcome::Renderer, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"renderer:Mesa Intel(R) UHD Graphics 620\nmore\n", "", Outcome::Renderer, "Mesa Intel(R) UHD Graphics 620"},
        {"renderer:\n", "", Outcome::Renderer, ""},
        {"none\n", "", Outcome::NoAccelerated, ""},
        {"", "", Outcome::Failed, ""},
        {"garbage\n", "", Outcome::Failed, ""},
        {"renderer:llvmpipe\n", "it was ended by signal 11", Outcome::Failed, ""},
    };
    for (const Case& c : cases) {
        const GlLook look = eng::sdl::readGlLook(c.written, c.howItEnded);
        EXPECT_EQ(look.outcome, c.outcome) << c.written;
        EXPECT_EQ(look.renderer, c.renderer) << c.written;
        // The fault has words exactly when the look failed.
        EXPECT_EQ(look.fault.empty(), c.outcome != Outcome::Failed) << c.written;
    }
}

TEST(GlLook, AChildThatFailsHangsOrCannotStartGivesAFailedLook) {
    const auto sh = [](const char* script) { return std::vector<std::string>{"/bin/sh", "-c", script}; };
    {
        // The shell prints its line only if the variable is 1, so getting a renderer back also
        // proves that the child was given it.
        GlLookAhead look(sh("test \"$SEISHUN_GL_LOOK\" = 1 && echo 'renderer:llvmpipe'"));
        ASSERT_TRUE(look.started());
        const GlLook found = look.finding(std::chrono::seconds(20));
        EXPECT_EQ(found.outcome, Outcome::Renderer) << "the child is told what it is for: " << found.fault;
        EXPECT_EQ(found.renderer, "llvmpipe");
        // With no time left to wait, this passes only if the first finding is kept.
        EXPECT_EQ(look.finding(std::chrono::milliseconds(0)).renderer, "llvmpipe") << "asked again";
    }
    struct Case {
        std::vector<std::string> command;
        const char* fault;
    };
    // The first two children print a valid answer and then end badly, so the ending must decide.
    // With exec, sleep takes the shell's place instead of running as a second process below it.
    const Case cases[] = {
        {sh("echo renderer:llvmpipe; kill -SEGV $$"), "signal 11"},
        {sh("echo none; exit 3"), "status 3"},
        {sh("exec sleep 30"), "no answer within 200 ms"},
        {{"/nonexistent/seishun"}, "did not start"},
    };
    for (const Case& c : cases) {
        GlLookAhead look(c.command);
        // The third row's fault text quotes this limit, so the two must change together.
        const GlLook found = look.finding(std::chrono::milliseconds(200));
        EXPECT_EQ(found.outcome, Outcome::Failed) << c.command.back();
        EXPECT_NE(found.fault.find(c.fault), std::string::npos) << found.fault;
    }
}

} // namespace
