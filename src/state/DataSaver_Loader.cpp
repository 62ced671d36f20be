/*
 * Moves the student record between memory and storage as JSON text. Saves write the lifetime
 * records first and the student second; loads parse into a separate record and replace Status only
 * once that has succeeded. Failures are thrown as EngineError, except that awake carries on after
 * a failed write and PeekPlayerData turns the error into an empty result.
 */
#include "state/DataSaver_Loader.h"

#include "platform/JsonRecord.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/SceneNames.h"
#include "state/Stores.h"

namespace seishun {

void DataSaver_Loader::awake() {
    object().markPersistent();
    // A failure is logged by the storage and counted there; the title tells the player.
    (void)world().storage().writeText(kInitialFile, eng::writeRecord(Initial));
}

void DataSaver_Loader::SaveInitialData() {
    if (!world().storage().writeText(kInitialFile, eng::writeRecord(Initial))) {
        throw eng::EngineError("the starting values could not be written to " + std::string(kInitialFile));
    }
}

void DataSaver_Loader::writeStudent() {
    if (!world().storage().writeText(kSaveFile, eng::writeRecord(Status))) {
        throw eng::EngineError("the student could not be saved to " + std::string(kSaveFile));
    }
}

void DataSaver_Loader::SavePlayerData() {
    bigsave = &recordsStore(world());
    bigsave->BigData.SaveOrNot = true;
    bigsave->BigData.CorrectSaveFlag = SaveFlag::PassiveSave;
    // If this throws, writeStudent is not reached and the stored student stays as it was.
    bigsave->SaveBiggestData();
    writeStudent();
}

void DataSaver_Loader::SavePlayerDataOnNANIWOScene() {
    bigsave = &recordsStore(world());
    bigsave->BigData.SaveOrNot = true;
    titleMusic(world()).MainSoundPlay();
    bigsave->BigData.CorrectSaveFlag = SaveFlag::ActiveSave;
    bigsave->SaveBiggestData();
    writeStudent();
    // Reached only after both writes succeeded; a throw above skips the scene change.
    world().loadScene(kTitleScene);
}

Mystatus DataSaver_Loader::readStudent(std::string_view file) const {
    const auto text = world().storage().readText(file);
    if (!text) throw eng::EngineError("cannot load " + std::string(file));
    Mystatus record;
    if (auto fault = eng::readRecord(*text, record)) {
        throw eng::EngineError(std::string(file) + " refused: " + *fault);
    }
    return record;
}

void DataSaver_Loader::LoadPlayerData() { Status = readStudent(kSaveFile); }

void DataSaver_Loader::LoadInitialData() {
    Mystatus record;
    // The JSON text carries the values from an InitialStatus to a Mystatus without touching a
    // file; a refusal throws before Status changes.
    if (auto fault = eng::readRecord(eng::writeRecord(Initial), record)) {
        throw eng::EngineError("the starting values refused: " + *fault);
    }
    Status = std::move(record);
}

std::optional<Mystatus> DataSaver_Loader::PeekPlayerData() const {
    try {
        return readStudent(kSaveFile);
    } catch (const eng::EngineError&) {
        return std::nullopt;
    }
}

} // namespace seishun
