/*
 * Reads the settings record, giving a fault when it is unusable, and stores a detected renderer in
 * it. The loaded values are handed over only after both parsing and the record's own check pass,
 * so a result with a fault holds the defaults.
 */
#include "flow/SettingsFile.h"

#include "platform/JsonRecord.h"
#include "platform/Storage.h"

namespace seishun {

SettingsFileRead readSettingsFile(const eng::Storage& storage) {
    SettingsFileRead read;
    if (!storage.exists(kSettingsFile)) return read;
    read.found = true;
    const auto text = storage.readText(kSettingsFile);
    if (!text) {
        read.fault = "it cannot be read";
        return read;
    }
    GameSettings loaded;
    read.fault = eng::readRecord(*text, loaded);
    if (!read.fault) read.fault = loaded.fault();
    if (!read.fault) read.settings = std::move(loaded);
    return read;
}

bool rememberDetectedRenderer(eng::Storage& storage, std::string_view renderer) {
    const SettingsFileRead read = readSettingsFile(storage);
    if (read.fault) return false;
    GameSettings settings = read.settings;
    settings.detectedRenderer = std::string(renderer);
    if (settings.fault()) return false;
    // An existing file is rewritten only for a real difference, while a missing one is created
    // even if the settings equal the defaults.
    if (read.found && settings == read.settings) return false;
    return storage.writeText(kSettingsFile, eng::writeRecord(settings));
}

} // namespace seishun
