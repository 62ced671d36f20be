/*
 * Plays a scenario script, from a file or from standard input, against the whole game without a
 * window, and returns the runner's status as the exit status.
 */
#include "app/GameHooks.h"
#include "app/Modes.h"
#include "app/ScenarioRunner.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SoftwareDisplay.h"

#include <fstream>
#include <iostream>

namespace app {

int runScenarioMode(const CommandLine& commandLine) {
    std::ifstream file;
    // The script is opened before the game is built, so an unreadable path ends the run with
    // ScriptError before anything boots.
    if (commandLine.scriptFile) {
        file.open(*commandLine.scriptFile);
        if (!file) {
            std::cerr << "seishun: cannot read the script " << *commandLine.scriptFile << "\n";
            return static_cast<int>(RunStatus::ScriptError);
        }
    }
    GameHost host(commandLine.options, std::make_unique<eng::RecordingMusic>(), std::make_unique<eng::NoAdService>(),
                  std::make_unique<eng::RecordingLinkOpener>());
    eng::HeadlessBackend backend(host.world());
    eng::sdl::SoftwareDisplay display(host.world());
    host.world().setDisplay(&display);
    RunnerHooks hooks = gameRunnerHooks(host.world());
    hooks.screenshot = [](eng::World& world, const std::string& path, eng::ScreenSize size) {
        return eng::sdl::saveScreenshot(world, path, size);
    };
    ScenarioRunner runner(backend, std::move(hooks), std::cout, std::cerr);
    host.boot();
    // The boot scene hands over to the title at the end of its first frame.
    backend.runFrames(2);
    std::istream& script = commandLine.scriptFile ? static_cast<std::istream&>(file) : std::cin;
    const auto status = runner.run(script);
    // display is declared after host and so is destroyed first; the world must let go of its
    // pointer before that.
    host.world().setDisplay(nullptr);
    return static_cast<int>(status);
}

} // namespace app
