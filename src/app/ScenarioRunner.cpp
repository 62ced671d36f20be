/*
 * Reads a scenario script line by line and carries its commands out on a headless game, stopping
 * at the first line that does not succeed. run hands each line to runLine, which looks the first
 * word up in the command table and calls the member function filed there with a Call: the raw
 * text, the line number, the parsed words and the usage. The handlers check their words first,
 * then give input to the backend and step it, because input takes effect in a frame. Player
 * records and screenshots are reached through the hooks, which may be unset and are tested before
 * use.
 */
#include "app/ScenarioRunner.h"

#include "app/ScriptLine.h"
#include "platform/JsonRecord.h"
#include "platform/Text.h"
#include "platform/sdl/KeyStroke.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace app {

namespace {

// The whole word must be the number: from_chars stops at the first character it cannot use, so
// "1.5x" leaves ptr short of end and is refused, and an empty word gives an error. It also reads
// "inf" and "nan", which would slip through the range checks or upset the clock, hence the
// isfinite test.
std::optional<double> parseNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Keeps a label of several lines on one line of the tree: a line break comes out as a backslash
// and an n.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

// Depth first: the object's own label wins, then the first one found below its children in order.
// An inactive child is passed over with all that hangs below it. This lets a script name a button
// and read the caption on a child object.
const eng::Label* firstLabel(const eng::Object& object) {
    if (const auto* label = object.get<eng::Label>()) return label;
    for (const eng::Object* child : object.children()) {
        if (!child->activeSelf()) continue;
        if (const auto* label = firstLabel(*child)) return label;
    }
    return nullptr;
}

} // namespace

ScenarioRunner::ScenarioRunner(eng::HeadlessBackend& backend, RunnerHooks hooks, std::ostream& out, std::ostream& err)
    : backend_(backend), hooks_(std::move(hooks)), out_(out), err_(err) {
    // The world gets the default size at once, so that it and the size later handed to the
    // screenshot hook agree even if the script has no screen command.
    world().setScreenSize(screen_);
}

// Returns the status it was given, so that a handler can report and leave in one statement.
RunStatus ScenarioRunner::fail(RunStatus status, int lineNumber, const std::string& line, const std::string& why) {
    err_ << "line " << lineNumber << ": " << line << "\n  " << why << "\n";
    return status;
}

// Blank lines and comments are counted too, so the number in a report is the line's place in the
// script. Reaching the end and quitting both give Ok. quit_ is tested before getline, so what
// follows a quit stays unread in the stream.
RunStatus ScenarioRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF script on the line, where it would become
        // part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        RunStatus status = RunStatus::Ok;
        try {
            status = runLine(line, number);
        } catch (const std::exception& e) {
            // An exception thrown while a command runs ends the script like any other failed
            // command, with the line that caused it.
            status = fail(RunStatus::CommandFailed, number, line, e.what());
        }
        if (status != RunStatus::Ok) return status;
    }
    return RunStatus::Ok;
}

// Press and release need a frame of their own: without the step between them the game would get
// both before it had run a frame with the pointer down.
void ScenarioRunner::tapFrames() {
    backend_.pointerDown();
    backend_.step();
    backend_.pointerUp();
    backend_.step();
}

// An object that is inactive or destroyed hides its whole subtree. Each level indents by two
// spaces, so a root starts at the margin and its grandchild at column 4.
void ScenarioRunner::printTree(const eng::Object& object, int depth) {
    if (!object.activeSelf() || object.destroyed()) return;
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
    if (const auto* label = object.get<eng::Label>()) out_ << ' ' << quoted(label->text);
    out_ << '\n';
    for (const eng::Object* child : object.children()) printTree(*child, depth + 1);
}

// The commands of a script, in the order `--help` lists them.
std::span<const ScenarioRunner::Command> ScenarioRunner::commands() {
    // Built on the first call and kept for good, so the pointers findCommand returns stay valid.
    // The trailing true sets restIsJson: such a line skips the word parser, and its handler gets
    // no words.
    static const auto kCommands = std::to_array<Command>({
        {"scene", "scene NAME", "load the scene as the game would (after the current frame), run one frame",
         &ScenarioRunner::scene},
        {"frames", "frames N", "run N frames", &ScenarioRunner::frames},
        {"dt", "dt SECONDS (above 0, at most 10)", "duration of each following frame (default 1/60)", &ScenarioRunner::dt},
        {"wait", "wait SECONDS", "run frames until that much game time has passed", &ScenarioRunner::wait},
        {"pointer", "pointer X Y", "put the pointer at X, Y of the 800 x 450 reference view (origin at the centre, y up)",
         &ScenarioRunner::pointer},
        {"down", "down", "the pointer goes down in the next frame (one frame runs)", &ScenarioRunner::down},
        {"up", "up", "the pointer is released in the next frame (one frame runs)", &ScenarioRunner::up},
        {"tap", "tap", "down, then up (two frames)", &ScenarioRunner::tap},
        {"click", "click NAME", "press the button or toggle of the active object NAME; one frame runs", &ScenarioRunner::click},
        {"key", "key NAME",
         "press and release the key of that SDL name (Escape, Return, Space, Up, F1, M ...) as the window "
         "delivers it; one frame runs (two when Return or Space taps the pointer)",
         &ScenarioRunner::key},
        {"input", "input NAME TEXT", "set the text of the input field of the active object NAME, firing its change handler",
         &ScenarioRunner::input},
        {"until-scene", "until-scene NAME [SECONDS]",
         "run frames until NAME is the current scene (limit in game seconds, default 600)", &ScenarioRunner::untilScene},
        {"tap-until-scene", "tap-until-scene NAME [SECONDS]", "the same, tapping throughout (down one frame, up the next)",
         &ScenarioRunner::tapUntilScene},
        {"set", "set KEY JSON or KEY[i] JSON", "set a field (or one array entry) of the current player record",
         &ScenarioRunner::set, true},
        {"set-lifetime", "set-lifetime KEY JSON or KEY[i] JSON", "the same for the lifetime records",
         &ScenarioRunner::setLifetime, true},
        {"print", "print record|lifetime|scene|text NAME|active NAME|tree",
         "print a record or the scene's name, a label's text, whether an object is active, the tree of active objects",
         &ScenarioRunner::print},
        {"screen", "screen WIDTH HEIGHT (1 to 8192)",
         "the screen size in pixels that fitting and screenshots see (default 1280 x 720)", &ScenarioRunner::screen},
        {"screenshot", "screenshot FILE", "a PNG of the current frame at the screen size", &ScenarioRunner::screenshot},
        {"quit", "quit", "stop", &ScenarioRunner::quit},
    });
    return kCommands;
}

std::string ScenarioRunner::commandHelp() {
    std::size_t width = 0;
    // The widest usage sets the column, so the subtraction below cannot wrap. That is print's,
    // with 54 characters: "quit" has 4 and is followed by 54 + 2 - 4 = 52 spaces.
    for (const Command& command : commands()) width = std::max(width, command.usage.size());
    std::string help = "scenario script commands (seishun run):\n";
    for (const Command& command : commands()) {
        help += "  " + std::string(command.usage) + std::string(width + 2 - command.usage.size(), ' ') +
                std::string(command.effect) + "\n";
    }
    return help;
}

// Names match exactly, case included; nullptr means there is no such command.
const ScenarioRunner::Command* ScenarioRunner::findCommand(std::string_view name) {
    for (const Command& command : commands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

RunStatus ScenarioRunner::runLine(const std::string& text, int number) {
    // Comments are skipped before parsing: they may hold unbalanced quotes.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') return RunStatus::Ok;
    // The name is cut from the raw text because a JSON value has quotes of its own that the word
    // parser must not touch. When no blank follows the name, find_first_of gives npos and substr
    // stops at the end: "  tap" has first = 2 and yields "tap".
    const Command* command = findCommand(std::string_view(text).substr(first, text.find_first_of(" \t", first) - first));
    // words is null in this Call, so a command marked restIsJson must work from call.text.
    if (command != nullptr && command->restIsJson) return (this->*command->carryOut)(Call{text, number, nullptr, command->usage});

    const auto parsed = ScriptLine::parse(text);
    if (!parsed) return fail(RunStatus::ScriptError, number, text, "a quoted word is not closed");
    // Guards the [0] below against a line that parses to no words.
    if (parsed->size() == 0) return RunStatus::Ok;
    command = findCommand((*parsed)[0]);
    if (command == nullptr) return fail(RunStatus::ScriptError, number, text, "unknown command '" + (*parsed)[0] + "'");
    // The Call points at the local parse result, so a handler must not keep that pointer after it
    // returns.
    return (this->*command->carryOut)(Call{text, number, &*parsed, command->usage});
}

// status is written only when nothing is found. Callers start it at Ok and return it as soon as
// they get nullptr, the fault being reported here already.
eng::Object* ScenarioRunner::activeObject(const Call& call, const std::string& name, RunStatus& status) {
    eng::Object* target = world().find(name);
    if (target == nullptr) status = fail(RunStatus::CommandFailed, call, "no active object named '" + name + "'");
    return target;
}

// ---- Time and the pointer ------------------------------------------------------------------

RunStatus ScenarioRunner::scene(const Call& call) {
    const ScriptLine& line = *call.words;
    if (line.size() != 2) return usage(call);
    if (!world().hasScene(line[1])) return fail(RunStatus::CommandFailed, call, "no scene named '" + line[1] + "'");
    // The load waits for the end of a frame, so the step is what makes the scene current before
    // the next line of the script.
    world().loadScene(line[1]);
    backend_.step();
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::frames(const Call& call) {
    const ScriptLine& line = *call.words;
    // The number of words is checked before line[1] is read; a wrong count and an unreadable
    // number then both end as an empty value and the usage message.
    const auto n = line.size() == 2 ? ScriptLine::count(line[1]) : std::nullopt;
    if (!n) return usage(call);
    backend_.runFrames(*n);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::dt(const Call& call) {
    const ScriptLine& line = *call.words;
    const auto dt = line.size() == 2 ? parseNumber(line[1]) : std::nullopt;
    // Zero is refused because until-scene measures its limit in game time, which frames of no
    // length would never use up.
    if (!dt || *dt <= 0 || *dt > 10) return usage(call);
    backend_.setDeltaTime(*dt);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::wait(const Call& call) {
    const ScriptLine& line = *call.words;
    const auto s = line.size() == 2 ? parseNumber(line[1]) : std::nullopt;
    // At most one day of game time (24 x 3600 seconds); zero is allowed.
    if (!s || *s < 0 || *s > 86400) return usage(call);
    backend_.runFor(*s);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::pointer(const Call& call) {
    const ScriptLine& line = *call.words;
    const auto x = line.size() == 3 ? parseNumber(line[1]) : std::nullopt;
    const auto y = line.size() == 3 ? parseNumber(line[2]) : std::nullopt;
    if (!x || !y) return usage(call);
    // No frame runs here, so the game meets the new position in the next command that steps. The
    // coordinates are those of the reference view, so a script need not change them when it
    // changes the screen size.
    backend_.setPointer({static_cast<float>(*x), static_cast<float>(*y)});
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::down(const Call& call) {
    if (call.words->size() != 1) return usage(call);
    // The pointer stays down after this frame, so a script can drag: down, pointer, frames, up.
    backend_.pointerDown();
    backend_.step();
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::up(const Call& call) {
    if (call.words->size() != 1) return usage(call);
    backend_.pointerUp();
    backend_.step();
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::tap(const Call& call) {
    if (call.words->size() != 1) return usage(call);
    tapFrames();
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::untilScene(const Call& call) { return runUntilScene(call, false); }

RunStatus ScenarioRunner::tapUntilScene(const Call& call) { return runUntilScene(call, true); }

// Steps until the scene is current or the limit has passed. The scene is tested before the time,
// so a script already in the scene succeeds without running a frame, even with a limit of 0.
RunStatus ScenarioRunner::runUntilScene(const Call& call, bool tapping) {
    const ScriptLine& line = *call.words;
    if (line.size() != 2 && line.size() != 3) return usage(call);
    const auto limit = line.size() == 3 ? parseNumber(line[2]) : std::optional<double>(600);
    if (!limit || *limit < 0) return usage(call);
    // The limit counts from now in game time, not real time, so how fast the machine is makes no
    // difference to the outcome.
    const double end = world().time() + *limit;
    bool downNext = true;
    while (world().sceneName() != line[1]) {
        // The small margin absorbs rounding in the summed frame times: sixty frames of 1/60 may
        // add up to a hair under 1, and a limit of 1 second would then run a sixty-first.
        if (world().time() >= end - 1e-9) {
            return fail(RunStatus::WaitTimedOut, call,
                        "still in scene '" + world().sceneName() + "' after " +
                            eng::text::formatGeneral(static_cast<float>(*limit)) + " seconds");
        }
        if (tapping) {
            // One change per frame: down in the first, up in the second, so a tap is complete
            // after two frames, or 30 taps in a game second at the default frame time.
            downNext ? backend_.pointerDown() : backend_.pointerUp();
            downNext = !downNext;
        }
        backend_.step();
    }
    return RunStatus::Ok;
}

// ---- Controls ------------------------------------------------------------------------------

RunStatus ScenarioRunner::click(const Call& call) {
    const ScriptLine& line = *call.words;
    if (line.size() != 2) return usage(call);
    RunStatus status = RunStatus::Ok;
    eng::Object* target = activeObject(call, line[1], status);
    if (target == nullptr) return status;
    // Refused here, since a press on an object with neither control would do nothing and the
    // script would carry on as if it had worked.
    if (target->get<eng::Button>() == nullptr && target->get<eng::Toggle>() == nullptr) {
        return fail(RunStatus::CommandFailed, call, "object '" + line[1] + "' has no button or toggle");
    }
    // The press is queued and takes effect in the frame that follows, so the step must come after
    // it.
    world().queuePress(*target);
    backend_.step();
    return RunStatus::Ok;
}

// The window's own input handling turns the key into frames of input, so a script meets the
// same bindings as a player at the keyboard; what the key asks of the window (mute, full
// screen) is done as the window does it, where there is something to do without one.
RunStatus ScenarioRunner::key(const Call& call) {
    const ScriptLine& line = *call.words;
    if (line.size() != 2) return usage(call);
    // The pointer's position and held state go in because Return and Space may act as a tap of the
    // pointer.
    const auto stroke = eng::sdl::strokeNamedKey(world(), line[1], backend_.pointerPosition(), world().pointer().held);
    if (!stroke) {
        // An unknown key name is wrong whatever the game is doing, so it is a ScriptError; a
        // missing object depends on the moment and is a CommandFailed.
        return fail(RunStatus::ScriptError, call,
                    "no key named '" + line[1] + "' (SDL key names: Escape, Return, Space, Up, F1, M ...)");
    }
    if (stroke->toggleMute) world().music().setMute(!world().music().mute());
    // Each frame is delivered and stepped before the next is delivered, so a press and its release
    // stay in separate frames when the stroke has two.
    for (const eng::FrameInput& frame : stroke->frames) {
        backend_.deliver(frame);
        backend_.step();
    }
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::input(const Call& call) {
    const ScriptLine& line = *call.words;
    // The text must be a single word to the parser, so one with blanks has to be quoted.
    if (line.size() != 3) return usage(call);
    RunStatus status = RunStatus::Ok;
    eng::Object* target = activeObject(call, line[1], status);
    if (target == nullptr) return status;
    auto* field = target->get<eng::InputField>();
    if (field == nullptr) return fail(RunStatus::CommandFailed, call, "object '" + line[1] + "' has no input field");
    // Setting the text fires the change handler, which is game code, so it runs under the world's
    // guard with a name for the report. No frame runs here; whatever needs one waits for the next
    // command that steps.
    world().guard(target, "InputField.onValueChanged", [&] { field->setText(line[2]); });
    return RunStatus::Ok;
}

// ---- Records -------------------------------------------------------------------------------

RunStatus ScenarioRunner::set(const Call& call) { return setField(call, hooks_.setRecord); }

RunStatus ScenarioRunner::setLifetime(const Call& call) { return setField(call, hooks_.setLifetime); }

// Shared by set and set-lifetime, which differ in the hook alone. call.words is null here, so the
// raw text is split again into the key and the untouched JSON; the key then gives the field's name
// and the array entry, if one is named.
RunStatus ScenarioRunner::setField(const Call& call, const SetHook& hook) {
    const auto set = ScriptLine::setLine(call.text);
    if (!set || set->json.empty()) return usage(call);
    const auto key = ScriptLine::key(set->key);
    if (!key) return usage(call);
    // A value that is not JSON at all is a fault of the script; one the record refuses is not.
    std::string jsonFault;
    if (!eng::parseJson(set->json, jsonFault)) return fail(RunStatus::ScriptError, call, jsonFault);
    // Tested after the JSON, so a malformed value is reported as a script fault even while there
    // is no record.
    if (!hook) return fail(RunStatus::CommandFailed, call, "no record to set yet");
    // The hook returns a message when the record refuses the value and nothing when it took it.
    if (auto fault = hook(key->first, key->second, set->json)) return fail(RunStatus::CommandFailed, call, *fault);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::print(const Call& call) {
    const ScriptLine& line = *call.words;
    if (line.size() < 2) return usage(call);
    const std::string& what = line[1];
    RunStatus status = RunStatus::Ok;
    if (what == "record" || what == "lifetime") {
        // The hook is bound by reference and called only after the test, as it may be unset until
        // there is a record.
        const auto& hook = what == "record" ? hooks_.printRecord : hooks_.printLifetime;
        if (!hook) return fail(RunStatus::CommandFailed, call, "no record yet");
        out_ << hook() << '\n';
    } else if (what == "scene" && line.size() == 2) {
        out_ << world().sceneName() << '\n';
    } else if (what == "text" && line.size() == 3) {
        eng::Object* target = activeObject(call, line[2], status);
        if (target == nullptr) return status;
        // The label may sit on a descendant, so naming a button prints its caption.
        const eng::Label* label = firstLabel(*target);
        if (label == nullptr) return fail(RunStatus::CommandFailed, call, "object '" + line[2] + "' has no label");
        out_ << label->text << '\n';
    } else if (what == "active" && line.size() == 3) {
        // Asks find directly, not activeObject: an absent or inactive object is an answer here,
        // "false", and not a failure.
        out_ << (world().find(line[2]) != nullptr ? "true" : "false") << '\n';
    } else if (what == "tree" && line.size() == 2) {
        for (const eng::Object* root : world().roots()) printTree(*root, 0);
    } else {
        return usage(call);
    }
    // Flushing pushes buffered text out now, so that a failed write shows in the stream's state in
    // time for the test below.
    out_.flush();
    // What the script asked to see cannot be shown: the run must not look carried out.
    if (!out_) return fail(RunStatus::CommandFailed, call, "the standard output could not be written");
    return RunStatus::Ok;
}

// ---- Screen and the end ----------------------------------------------------------------------

RunStatus ScenarioRunner::screen(const Call& call) {
    const ScriptLine& line = *call.words;
    const auto w = line.size() == 3 ? ScriptLine::count(line[1]) : std::nullopt;
    const auto h = line.size() == 3 ? ScriptLine::count(line[2]) : std::nullopt;
    // Both sizes are tested for presence first, so the comparisons never read an empty value; 1
    // and 8192 themselves are allowed.
    if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192) return usage(call);
    // Kept as well as passed on, because the screenshot command hands this same size to its hook.
    screen_ = {*w, *h};
    world().setScreenSize(screen_);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::screenshot(const Call& call) {
    const ScriptLine& line = *call.words;
    if (line.size() != 2) return usage(call);
    if (!hooks_.screenshot) return fail(RunStatus::CommandFailed, call, "screenshots are not available");
    // As with the record hooks, a returned message is the fault and an empty result is success.
    if (auto fault = hooks_.screenshot(world(), line[1], screen_)) return fail(RunStatus::CommandFailed, call, *fault);
    return RunStatus::Ok;
}

RunStatus ScenarioRunner::quit(const Call&) {
    // Only raises the flag: the line itself succeeds, and the loop in run stops before it reads
    // another.
    quit_ = true;
    return RunStatus::Ok;
}

} // namespace app
