#pragma once

#include "platform/headless/HeadlessBackend.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// What the runner needs from the game besides the world: the two records, as the save files hold
// them, and screenshots. Each `set` returns the fault, or nothing when the value was taken.
struct RunnerHooks {
    std::function<std::string()> printRecord;
    std::function<std::string()> printLifetime;
    std::function<std::optional<std::string>(const std::string& key, std::optional<std::size_t> index, const std::string& json)>
        setRecord;
    std::function<std::optional<std::string>(const std::string& key, std::optional<std::size_t> index, const std::string& json)>
        setLifetime;
    // Writes a PNG of the current frame; returns the fault, or nothing.
    std::function<std::optional<std::string>(eng::World&, const std::string& file, eng::ScreenSize size)> screenshot;
};

// Exit statuses of `seishun run`; the words are a contract with the scripts that drive the game.
enum class RunStatus : int { Ok = 0, ScriptError = 2, CommandFailed = 3, WaitTimedOut = 4 };

// Carries out a scenario script line by line against a headless world. Standard output gets only
// what the `print` commands print; faults go to the error stream with the line number and line.
class ScenarioRunner {
public:
    ScenarioRunner(eng::HeadlessBackend& backend, RunnerHooks hooks, std::ostream& out, std::ostream& err);

    RunStatus run(std::istream& script);
    // One line; `lineNumber` counts every line of the file. Sets `quit` on "quit".
    RunStatus runLine(const std::string& line, int lineNumber);
    [[nodiscard]] bool quitRequested() const { return quit_; }

private:
    RunStatus fail(RunStatus status, int lineNumber, const std::string& line, const std::string& why);
    [[nodiscard]] eng::World& world() const { return backend_.world(); }
    void tapFrames();
    void printTree(const eng::Object& object, int depth);

    eng::HeadlessBackend& backend_;
    RunnerHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    eng::ScreenSize screen_{1280, 720};
    bool quit_ = false;
};

} // namespace app
