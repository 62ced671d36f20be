#pragma once

#include "platform/Component.h"
#include "state/InitialStatus.h"
#include "state/Mystatus.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace seishun {

class BiggestSave;

inline constexpr std::string_view kSaveFile = "/lagoon.json";
inline constexpr std::string_view kInitialFile = "/Initial.json";

// The save store on the status box: holds the current player record and moves it to and from
// "/lagoon.json" and "/Initial.json". Every automatic save first stamps the lifetime records
// with the kind of save, so that leaving without the save button can be noticed.
//
// A failing write or read throws EngineError, which the frame loop's guard logs: the calling
// operation stops there and what was already written stays written. A file whose text is not a
// record of the right shape (wrong JSON types, slot arrays not of 40 entries, monster lists of
// unequal length) is refused as a whole and Status stays as it was.
class DataSaver_Loader final : public eng::Component {
public:
    Mystatus Status;
    InitialStatus Initial;

    // Failed saves as the player knows of them (flow/SaveFailureNotice): whether they chose to
    // play on without saving, and how many failed writes of the storage they have been told of.
    bool playingWithoutSaving = false;
    std::size_t failuresTold = 0;

    // Writes "/Initial.json"; a folder that cannot be written is logged and the game goes on.
    void awake() override;

    void SaveInitialData();
    // The automatic save: lifetime records (PassiveSave) first, then the student.
    void SavePlayerData();
    // The save button of the week's choice: ActiveSave, title music, back to the title.
    void SavePlayerDataOnNANIWOScene();
    // Replaces Status with the stored student. On failure Status is kept.
    void LoadPlayerData();
    // Replaces Status with the starting values, read into a new record as from "/Initial.json"
    // but from `Initial` in memory, so that a folder that cannot be written still begins a game.
    void LoadInitialData();
    // The stored student as LoadPlayerData would take it, leaving Status alone; nothing when
    // the file cannot be read or is refused.
    [[nodiscard]] std::optional<Mystatus> PeekPlayerData() const;

private:
    void writeStudent();
    [[nodiscard]] Mystatus readStudent(std::string_view file) const;
    BiggestSave* bigsave = nullptr;
};

} // namespace seishun
