#pragma once

#include "platform/Component.h"
#include "state/MostBiggestData.h"

#include <string_view>

namespace seishun {

class DataSaver_Loader;

inline constexpr std::string_view kRecordsFile = "/biggest.json";
inline constexpr std::string_view kPristineRecordsFile = "/bigInitial.json";

// The lifetime records store on the status box.
class BiggestSave final : public eng::Component {
public:
    MostBiggestData BigData;
    MostBiggestInitial BigInitial;

    // Reads "/biggest.json", then creates whichever of the two files is missing. A records file
    // that cannot be read is set aside under a new name (never overwritten) and the game goes on
    // with fresh records; one that can be neither read nor set aside is left alone, and no save
    // of this run writes over it. A write that fails here is logged and the game goes on.
    void awake() override;

    // Each throws EngineError (logged) when the file cannot be written.
    void SaveBiggestData();
    void SaveInitialBigData();
    // Each keeps BigData as it was when the file cannot be read.
    void LoadBiggestData();
    void LoadInitialBigData();
    // Records the current student as a finished one and writes the records.
    void SaveFinishedPlayer();

private:
    [[nodiscard]] bool readInto(std::string_view file, MostBiggestData& target) const;
    [[nodiscard]] bool writeRecords();
    [[nodiscard]] bool writePristineRecords();
    bool unreadRecordsKept_ = false;
    DataSaver_Loader* saveload = nullptr;
    BiggestSave* bigsave = nullptr;
};

} // namespace seishun
