/*
 * Turns the command line into one run mode and returns that mode's result as the exit status. The
 * check for the OpenGL child comes before parsing, because the window starts this same program for
 * that look. A command line that cannot be parsed ends with status 2 and its reason on the error
 * stream.
 */
#include "app/CommandLine.h"
#include "app/Modes.h"
#include "app/ScenarioRunner.h"
#include "platform/sdl/GlLook.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Started by the window's first start only to look at OpenGL (see GlLook.h).
    if (eng::sdl::isGlLookChild()) return eng::sdl::runGlLook();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto commandLine = app::parseCommandLine(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "seishun: %s\n", error.c_str());
        return 2;
    }
    switch (commandLine->mode) {
    case app::Mode::Help:
        std::fputs(app::usageText(), stdout);
        std::fputs(("\n" + app::ScenarioRunner::commandHelp()).c_str(), stdout);
        return 0;
    case app::Mode::Version:
        std::printf("seishun %s\n", SEISHUN_VERSION);
        return 0;
    case app::Mode::Run:
        return app::runScenarioMode(*commandLine);
    case app::Mode::Autoplay:
        return app::runAutoplayMode(*commandLine);
    case app::Mode::Lint:
        return app::runLintMode(commandLine->options);
    case app::Mode::Window:
        // Window mode leaves the switch and runs in the call below it.
        break;
    }
    return app::runWindowMode(commandLine->options);
}
