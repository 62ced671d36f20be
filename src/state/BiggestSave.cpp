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
    if (!storage.exists(kRecordsFile)) SaveBiggestData();
    if (!storage.exists(kPristineRecordsFile)) SaveInitialBigData();
    MostBiggestData loaded;
    if (readInto(kRecordsFile, loaded)) {
        BigData = std::move(loaded);
    } else if (storage.exists(kRecordsFile)) {
        // The finished students of earlier games must not be lost to the next write.
        (void)storage.setAside(kRecordsFile, "could not be read; the game goes on with fresh lifetime records");
    }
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
    if (!world().storage().writeText(kRecordsFile, eng::writeRecord(BigData))) {
        throw eng::EngineError("the lifetime records could not be written to " + std::string(kRecordsFile));
    }
}

void BiggestSave::SaveInitialBigData() {
    if (!world().storage().writeText(kPristineRecordsFile, eng::writeRecord(static_cast<const MostBiggestData&>(BigInitial)))) {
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
