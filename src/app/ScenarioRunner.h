#pragma once

#include "platform/headless/HeadlessBackend.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

class ScriptLine;

// What the runner needs from the game besides the world: the two records, as the save files hold
// them, and screenshots. Each `set` returns the fault, or nothing when the value was taken.
using SetHook =
    std::function<std::optional<std::string>(const std::string& key, std::optional<std::size_t> index, const std::string& json)>;
struct RunnerHooks {
    std::function<std::string()> printRecord;
    std::function<std::string()> printLifetime;
    SetHook setRecord;
    SetHook setLifetime;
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

    // The commands, one a line with its form and what it does (for --help).
    [[nodiscard]] static std::string commandHelp();

private:
    // One line being carried out: its text and number (for faults) and its words.
    struct Call {
        const std::string& text;
        int number;
        const ScriptLine* words;  // none for the commands that take the rest of the line as JSON
        std::string_view usage;
    };
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::string_view effect;
        RunStatus (ScenarioRunner::*carryOut)(const Call&);
        bool restIsJson = false;  // `set`: the words after the key are JSON, not script words
    };
    [[nodiscard]] static std::span<const Command> commands();
    [[nodiscard]] static const Command* findCommand(std::string_view name);

    // One handler a command, as the table lists them.
    RunStatus scene(const Call& call);
    RunStatus frames(const Call& call);
    RunStatus dt(const Call& call);
    RunStatus wait(const Call& call);
    RunStatus pointer(const Call& call);
    RunStatus down(const Call& call);
    RunStatus up(const Call& call);
    RunStatus tap(const Call& call);
    RunStatus click(const Call& call);
    RunStatus key(const Call& call);
    RunStatus input(const Call& call);
    RunStatus untilScene(const Call& call);
    RunStatus tapUntilScene(const Call& call);
    RunStatus set(const Call& call);
    RunStatus setLifetime(const Call& call);
    RunStatus print(const Call& call);
    RunStatus screen(const Call& call);
    RunStatus screenshot(const Call& call);
    RunStatus quit(const Call& call);

    RunStatus fail(RunStatus status, int lineNumber, const std::string& line, const std::string& why);
    RunStatus fail(RunStatus status, const Call& call, const std::string& why) { return fail(status, call.number, call.text, why); }
    RunStatus usage(const Call& call) { return fail(RunStatus::ScriptError, call, "usage: " + std::string(call.usage)); }
    RunStatus setField(const Call& call, const SetHook& hook);
    RunStatus runUntilScene(const Call& call, bool tapping);
    [[nodiscard]] eng::Object* activeObject(const Call& call, const std::string& name, RunStatus& status);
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
