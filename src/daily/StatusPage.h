#pragma once

#include "platform/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

class Mystatus;

// The status sheet "StatusPage" laid over the week's screen, and its labels, named for tests.
inline constexpr const char* kStatusPage = "StatusPage";
inline constexpr const char* kStatusName = "StatusName";
inline constexpr const char* kStatusDate = "StatusDate";
inline constexpr const char* kStatusHp = "StatusHp";
inline constexpr const char* kStatusMp = "StatusMp";
inline constexpr const char* kStatusSubjects = "StatusSubjects";
inline constexpr const char* kStatusItems = "StatusItems";
inline constexpr const char* kStatusMoves = "StatusMoves";
inline constexpr const char* kStatusPeople = "StatusPeople";  // "StatusPeople0" ... "StatusPeople2": the columns
inline constexpr std::size_t kPeopleColumns = 3;

// Fills the status sheet from the current record when it opens: the student's name and the
// date, HP and MP with their maxima, the five scores, the items held, the special moves, and the
// people met with a word for how each road stands. It tells only what the player has seen: the
// people the student has had a conversation with and their flag's state as it is.
class StatusPage final : public eng::Component {
public:
    void start() override;

    // The texts of the sheet, from a record.
    [[nodiscard]] static std::string dateText(int date);
    [[nodiscard]] static std::string gaugeText(float value, float maximum);
    [[nodiscard]] static std::string subjectsText(const Mystatus& record);
    [[nodiscard]] static std::string itemsText(const std::vector<std::string>& items);
    [[nodiscard]] static std::string movesText(const std::vector<std::string>& moves);
    // A word for a road by its flag state ("Null" ... "Divorced").
    [[nodiscard]] static std::string_view roadWord(std::string_view flagState);
    // "桐生 怜　仲良し", one line per person met, in slot order; names from the dictionary.
    [[nodiscard]] static std::vector<std::string> peopleLines(const eng::World& world, const Mystatus& record);
};

} // namespace seishun
