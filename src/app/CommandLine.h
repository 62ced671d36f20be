#pragma once

#include "app/GameHost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Window, Run, Lint, Autoplay, Help, Version };

// `seishun autoplay`: how many games, from which seed, played how.
struct AutoplayOptions {
    int games = 1;
    std::uint64_t seed = 1;  // game i plays with seed + i
    std::string policy = "random";
    int jobs = 1;
    std::optional<std::string> reportFile;
    std::optional<std::string> keepFailuresDir;
};

struct CommandLine {
    Mode mode = Mode::Window;
    GameOptions options;
    std::optional<std::string> scriptFile;  // run: read from here instead of standard input
    AutoplayOptions autoplay;
};

// Parses the arguments (without the program name). On a fault returns nothing and sets `error`
// to a one-line message.
[[nodiscard]] std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

[[nodiscard]] const char* usageText();

} // namespace app
