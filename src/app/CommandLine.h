#pragma once

#include "app/GameHost.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Window, Run, Lint, Help, Version };

struct CommandLine {
    Mode mode = Mode::Window;
    GameOptions options;
    std::optional<std::string> scriptFile;  // run: read from here instead of standard input
};

// Parses the arguments (without the program name). On a fault returns nothing and sets `error`
// to a one-line message.
[[nodiscard]] std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

[[nodiscard]] const char* usageText();

} // namespace app
