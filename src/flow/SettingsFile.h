#pragma once

#include "flow/GameSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Storage;
}

namespace seishun {

// What "/settings.json" holds: its settings, or the defaults and why they hold instead.
struct SettingsFileRead {
    GameSettings settings;
    bool found = false;
    std::optional<std::string> fault;  // the file is there but unusable
};

// Reads the settings file; a missing, unreadable or broken file gives the defaults.
[[nodiscard]] SettingsFileRead readSettingsFile(const eng::Storage& storage);

// Keeps the window's finding for "auto" ("accelerated" or "software") in the settings file,
// every other setting as it stands, written atomically. A broken file is left alone for the
// settings store to report and replace: the next start then simply looks again. False when
// nothing was written.
bool rememberDetectedRenderer(eng::Storage& storage, std::string_view renderer);

} // namespace seishun
