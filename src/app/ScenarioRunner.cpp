#include "app/ScenarioRunner.h"

#include "app/ScriptLine.h"
#include "platform/JsonRecord.h"
#include "platform/Text.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace app {

namespace {

std::optional<double> parseNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseCount(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

// "FlagStateList[7]" → ("FlagStateList", 7).
std::optional<std::pair<std::string, std::optional<std::size_t>>> parseKey(const std::string& word) {
    const auto open = word.find('[');
    if (open == std::string::npos) return std::pair{word, std::optional<std::size_t>{}};
    if (word.back() != ']' || open == 0) return std::nullopt;
    const auto index = parseCount(word.substr(open + 1, word.size() - open - 2));
    if (!index) return std::nullopt;
    return std::pair{word.substr(0, open), std::optional<std::size_t>(static_cast<std::size_t>(*index))};
}

struct SetLine {
    std::string command;  // "set" or "set-lifetime"
    std::string key;
    std::string json;  // the rest of the line as it stands: its quotes are JSON's, not the script's
};

std::optional<SetLine> splitSetLine(const std::string& text) {
    constexpr const char* kSpace = " \t";
    auto word = [&](std::size_t& at) {
        const std::size_t begin = std::min(text.find_first_not_of(kSpace, at), text.size());
        at = std::min(text.find_first_of(kSpace, begin), text.size());
        return text.substr(begin, at - begin);
    };
    std::size_t at = 0;
    SetLine line{word(at), "", ""};
    if (line.command != "set" && line.command != "set-lifetime") return std::nullopt;
    line.key = word(at);
    const std::size_t begin = text.find_first_not_of(kSpace, at);
    const std::size_t end = text.find_last_not_of(kSpace);
    if (begin != std::string::npos) line.json = text.substr(begin, end - begin + 1);
    return line;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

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
    world().setScreenSize(screen_);
}

RunStatus ScenarioRunner::fail(RunStatus status, int lineNumber, const std::string& line, const std::string& why) {
    err_ << "line " << lineNumber << ": " << line << "\n  " << why << "\n";
    return status;
}

RunStatus ScenarioRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        RunStatus status = RunStatus::Ok;
        try {
            status = runLine(line, number);
        } catch (const std::exception& e) {
            status = fail(RunStatus::CommandFailed, number, line, e.what());
        }
        if (status != RunStatus::Ok) return status;
    }
    return RunStatus::Ok;
}

void ScenarioRunner::tapFrames() {
    backend_.pointerDown();
    backend_.step();
    backend_.pointerUp();
    backend_.step();
}

void ScenarioRunner::printTree(const eng::Object& object, int depth) {
    if (!object.activeSelf() || object.destroyed()) return;
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
    if (const auto* label = object.get<eng::Label>()) out_ << ' ' << quoted(label->text);
    out_ << '\n';
    for (const eng::Object* child : object.children()) printTree(*child, depth + 1);
}

RunStatus ScenarioRunner::runLine(const std::string& text, int number) {
    // Comments are skipped before parsing: they may hold unbalanced quotes.
    if (const auto first = text.find_first_not_of(" \t"); first == std::string::npos || text[first] == '#') {
        return RunStatus::Ok;
    }
    if (const auto set = splitSetLine(text)) {
        if (set->json.empty()) return fail(RunStatus::ScriptError, number, text, "usage: " + set->command + " KEY JSON");
        const auto key = parseKey(set->key);
        if (!key) return fail(RunStatus::ScriptError, number, text, "usage: " + set->command + " KEY JSON or KEY[i] JSON");
        // A value that is not JSON at all is a fault of the script; one the record refuses is not.
        std::string jsonFault;
        if (!eng::parseJson(set->json, jsonFault)) return fail(RunStatus::ScriptError, number, text, jsonFault);
        const auto& hook = set->command == "set" ? hooks_.setRecord : hooks_.setLifetime;
        if (!hook) return fail(RunStatus::CommandFailed, number, text, "no record to set yet");
        if (auto fault = hook(key->first, key->second, set->json)) return fail(RunStatus::CommandFailed, number, text, *fault);
        return RunStatus::Ok;
    }
    auto parsed = ScriptLine::parse(text);
    if (!parsed) return fail(RunStatus::ScriptError, number, text, "a quoted word is not closed");
    const ScriptLine& line = *parsed;
    if (line.size() == 0) return RunStatus::Ok;
    const std::string& command = line[0];
    auto usage = [&](const char* form) { return fail(RunStatus::ScriptError, number, text, std::string("usage: ") + form); };
    auto requireActive = [&](const std::string& name) -> eng::Object* { return world().find(name); };

    if (command == "scene") {
        if (line.size() != 2) return usage("scene NAME");
        if (!world().hasScene(line[1])) return fail(RunStatus::CommandFailed, number, text, "no scene named '" + line[1] + "'");
        world().loadScene(line[1]);
        backend_.step();
    } else if (command == "frames") {
        const auto n = line.size() == 2 ? parseCount(line[1]) : std::nullopt;
        if (!n) return usage("frames N");
        backend_.runFrames(*n);
    } else if (command == "dt") {
        const auto dt = line.size() == 2 ? parseNumber(line[1]) : std::nullopt;
        if (!dt || *dt <= 0 || *dt > 10) return usage("dt SECONDS (above 0, at most 10)");
        backend_.setDeltaTime(*dt);
    } else if (command == "wait") {
        const auto s = line.size() == 2 ? parseNumber(line[1]) : std::nullopt;
        if (!s || *s < 0 || *s > 86400) return usage("wait SECONDS");
        backend_.runFor(*s);
    } else if (command == "pointer") {
        const auto x = line.size() == 3 ? parseNumber(line[1]) : std::nullopt;
        const auto y = line.size() == 3 ? parseNumber(line[2]) : std::nullopt;
        if (!x || !y) return usage("pointer X Y");
        backend_.setPointer({static_cast<float>(*x), static_cast<float>(*y)});
    } else if (command == "down" || command == "up") {
        if (line.size() != 1) return usage("down | up");
        command == "down" ? backend_.pointerDown() : backend_.pointerUp();
        backend_.step();
    } else if (command == "tap") {
        if (line.size() != 1) return usage("tap");
        tapFrames();
    } else if (command == "click") {
        if (line.size() != 2) return usage("click NAME");
        eng::Object* target = requireActive(line[1]);
        if (target == nullptr) return fail(RunStatus::CommandFailed, number, text, "no active object named '" + line[1] + "'");
        if (target->get<eng::Button>() == nullptr && target->get<eng::Toggle>() == nullptr) {
            return fail(RunStatus::CommandFailed, number, text, "object '" + line[1] + "' has no button or toggle");
        }
        world().queuePress(*target);
        backend_.step();
    } else if (command == "input") {
        if (line.size() != 3) return usage("input NAME TEXT");
        eng::Object* target = requireActive(line[1]);
        if (target == nullptr) return fail(RunStatus::CommandFailed, number, text, "no active object named '" + line[1] + "'");
        auto* field = target->get<eng::InputField>();
        if (field == nullptr) return fail(RunStatus::CommandFailed, number, text, "object '" + line[1] + "' has no input field");
        world().guard(target, "InputField.onValueChanged", [&] { field->setText(line[2]); });
    } else if (command == "until-scene" || command == "tap-until-scene") {
        const char* form = command == "until-scene" ? "until-scene NAME [SECONDS]" : "tap-until-scene NAME [SECONDS]";
        if (line.size() != 2 && line.size() != 3) return usage(form);
        const auto limit = line.size() == 3 ? parseNumber(line[2]) : std::optional<double>(600);
        if (!limit || *limit < 0) return usage(form);
        const double end = world().time() + *limit;
        const bool tapping = command == "tap-until-scene";
        bool downNext = true;
        while (world().sceneName() != line[1]) {
            if (world().time() >= end - 1e-9) {
                return fail(RunStatus::WaitTimedOut, number, text,
                            "still in scene '" + world().sceneName() + "' after " + eng::text::formatGeneral(static_cast<float>(*limit)) +
                                " seconds");
            }
            if (tapping) {
                downNext ? backend_.pointerDown() : backend_.pointerUp();
                downNext = !downNext;
            }
            backend_.step();
        }
    } else if (command == "print") {
        if (line.size() < 2) return usage("print record|lifetime|scene|text NAME|active NAME|tree");
        const std::string& what = line[1];
        if (what == "record" || what == "lifetime") {
            const auto& hook = what == "record" ? hooks_.printRecord : hooks_.printLifetime;
            if (!hook) return fail(RunStatus::CommandFailed, number, text, "no record yet");
            out_ << hook() << '\n';
        } else if (what == "scene" && line.size() == 2) {
            out_ << world().sceneName() << '\n';
        } else if (what == "text" && line.size() == 3) {
            eng::Object* target = requireActive(line[2]);
            if (target == nullptr) return fail(RunStatus::CommandFailed, number, text, "no active object named '" + line[2] + "'");
            const eng::Label* label = firstLabel(*target);
            if (label == nullptr) return fail(RunStatus::CommandFailed, number, text, "object '" + line[2] + "' has no label");
            out_ << label->text << '\n';
        } else if (what == "active" && line.size() == 3) {
            out_ << (requireActive(line[2]) != nullptr ? "true" : "false") << '\n';
        } else if (what == "tree" && line.size() == 2) {
            for (const eng::Object* root : world().roots()) printTree(*root, 0);
        } else {
            return usage("print record|lifetime|scene|text NAME|active NAME|tree");
        }
        out_.flush();
    } else if (command == "screen") {
        const auto w = line.size() == 3 ? parseCount(line[1]) : std::nullopt;
        const auto h = line.size() == 3 ? parseCount(line[2]) : std::nullopt;
        if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192) return usage("screen WIDTH HEIGHT (1 to 8192)");
        screen_ = {*w, *h};
        world().setScreenSize(screen_);
    } else if (command == "screenshot") {
        if (line.size() != 2) return usage("screenshot FILE");
        if (!hooks_.screenshot) return fail(RunStatus::CommandFailed, number, text, "screenshots are not available");
        if (auto fault = hooks_.screenshot(world(), line[1], screen_)) return fail(RunStatus::CommandFailed, number, text, *fault);
    } else if (command == "quit") {
        quit_ = true;
    } else {
        return fail(RunStatus::ScriptError, number, text, "unknown command '" + command + "'");
    }
    return RunStatus::Ok;
}

} // namespace app
