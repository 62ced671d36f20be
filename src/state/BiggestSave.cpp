#include "state/BiggestSave.h"

#include "platform/JsonRecord.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "state/DataSaver_Loader.h"
#include "state/FlagStates.h"
#include "state/Stores.h"

#include <algorithm>

namespace seishun {

void BiggestSave::awake() {
    object().markPersistent();
    auto& storage = world().storage();
    // The records are read before anything is written: a write that fails here (a full disk) must
    // never leave fresh records in memory that the next save puts over the real ones.
    if (storage.exists(kRecordsFile)) {
        MostBiggestData loaded;
        if (readInto(kRecordsFile, loaded)) {
            BigData = std::move(loaded);
        } else if (!storage.setAside(kRecordsFile, "could not be read; the game goes on with fresh lifetime records")) {
            // Neither read nor moved away: the finished students of earlier games may still be in
            // it, so it is never written over in this run.
            unreadRecordsKept_ = true;
            world().log().error(std::string(kRecordsFile) + " could not be read nor set aside; it is not written over until the next start");
        }
    }
    // Failures here are logged and counted by the storage; the title tells the player.
    if (!storage.exists(kRecordsFile) && !unreadRecordsKept_) (void)writeRecords();
    if (!storage.exists(kPristineRecordsFile)) (void)writePristineRecords();
}

bool BiggestSave::writeRecords() { return world().storage().writeText(kRecordsFile, eng::writeRecord(BigData)); }

bool BiggestSave::writePristineRecords() {
    return world().storage().writeText(kPristineRecordsFile, eng::writeRecord(static_cast<const MostBiggestData&>(BigInitial)));
}

bool BiggestSave::readInto(std::string_view file, MostBiggestData& target) const {
    const auto text = world().storage().readText(file);
    if (!text) return false;
    MostBiggestData record;
    if (auto fault = eng::readRecord(*text, record)) {
        world().log().error(std::string(file) + " refused: " + *fault);
        return false;
    }
    target = std::move(record);
    return true;
}

void BiggestSave::SaveBiggestData() {
    if (unreadRecordsKept_) {
        throw eng::EngineError("the lifetime records in " + std::string(kRecordsFile) +
                               " could not be read at the start; they are not written over");
    }
    if (!writeRecords()) throw eng::EngineError("the lifetime records could not be written to " + std::string(kRecordsFile));
}

void BiggestSave::SaveInitialBigData() {
    if (!writePristineRecords()) {
        throw eng::EngineError("the pristine records could not be written to " + std::string(kPristineRecordsFile));
    }
}

void BiggestSave::LoadBiggestData() {
    MostBiggestData loaded;
    if (readInto(kRecordsFile, loaded)) BigData = std::move(loaded);
}

void BiggestSave::LoadInitialBigData() {
    MostBiggestData loaded;
    if (readInto(kPristineRecordsFile, loaded)) BigData = std::move(loaded);
}

void BiggestSave::SaveFinishedPlayer() {
    saveload = &saveStore(world());
    bigsave = &recordsStore(world());
    const Mystatus& student = saveload->Status;
    MostBiggestData& records = bigsave->BigData;
    ValueList entry;
    entry.Japanese = student.Japanese;
    entry.Math = student.Math;
    entry.English = student.English;
    entry.Science = student.Science;
    entry.Social = student.Social;
    entry.Name = student.NAME;
    entry.End = student.university;
    for (std::size_t i = 0; i < records.FlagStateList.size(); ++i) {
        const std::string& state = student.FlagStateList[i];
        if (endedWithCharacter(state)) {
            records.FlagStateList[i] = true;
            entry.finishedpeople += "/" + eng::text::removeAll(student.FlagNameList[i], kFlagSuffix);
        }
    }
    records.ZezirizusList.push_back(std::move(entry));
    // The career is marked where the records' own career list names it.
    const auto career = std::find(records.SinroList.begin(), records.SinroList.end(), student.university);
    if (career != records.SinroList.end()) {
        records.SinroStateList[static_cast<std::size_t>(career - records.SinroList.begin())] = true;
    } else {
        world().log().error("career '" + student.university + "' is not one of the 21 careers; no career marked");
    }
    records.SaveOrNot = false;
    SaveBiggestData();
}

} // namespace seishun
