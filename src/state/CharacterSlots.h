#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace seishun {

// The 40 character slots shared by the player record and the lifetime records: 23 named
// characters and "NONE" elsewhere. A character's flag is its name followed by "Flag".
inline constexpr std::size_t kSlotCount = 40;
inline constexpr const char* kNoCharacter = "NONE";
inline constexpr const char* kFlagSuffix = "Flag";

using SlotTexts = std::array<std::string, kSlotCount>;
using SlotInts = std::array<int, kSlotCount>;
using SlotBools = std::array<bool, kSlotCount>;

[[nodiscard]] const SlotTexts& initialHumanList();
[[nodiscard]] const SlotTexts& initialFlagNameList();

// First index of `name` in a slot array, if any.
[[nodiscard]] std::optional<std::size_t> slotOf(const SlotTexts& list, std::string_view name);

} // namespace seishun
