/*
 * Builds the callbacks through which a runner prints the player and lifetime records as JSON and
 * sets single fields in them.
 */
#include "app/GameHooks.h"

#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"

namespace app {

RunnerHooks gameRunnerHooks(eng::World& world) {
    RunnerHooks hooks;
    // Each hook looks its store up when called, not here. The captured reference means the world
    // must outlive the hooks.
    hooks.printRecord = [&world] { return eng::writeRecord(seishun::saveStore(world).Status); };
    hooks.printLifetime = [&world] { return eng::writeRecord(seishun::recordsStore(world).BigData); };
    hooks.setRecord = [&world](const std::string& key, std::optional<std::size_t> index, const std::string& json) {
        return eng::setRecordField(seishun::saveStore(world).Status, key, index, json);
    };
    hooks.setLifetime = [&world](const std::string& key, std::optional<std::size_t> index, const std::string& json) {
        return eng::setRecordField(seishun::recordsStore(world).BigData, key, index, json);
    };
    return hooks;
}

} // namespace app
