#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {

// The folder the desktop keeps the user's pictures in, as the XDG user directories name it:
// XDG_PICTURES_DIR in "$XDG_CONFIG_HOME/user-dirs.dirs" (default "~/.config"), else "~/Pictures".
// `environment` reads a variable (tests give their own); nothing when there is no home either.
using Environment = std::function<std::optional<std::string>(const char* name)>;
[[nodiscard]] std::optional<std::filesystem::path> picturesDirectory(const Environment& environment);
[[nodiscard]] std::optional<std::filesystem::path> picturesDirectory();

} // namespace eng
