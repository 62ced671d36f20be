#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace seishun {

// The values a record read from a file may hold, field by field. A value outside them refuses
// the file as a value of the wrong JSON type does, with a fault naming the key.
//
// Counters (exam time, club weeks, episode counts, the score) have no table of their own; their
// bound lies far beyond anything a game reaches and far below where adding to them could
// overflow. The same holds for the scores and gauges, which are floats.
inline constexpr int kCounterLimit = 1'000'000;
inline constexpr float kValueLimit = 1'000'000.0f;

// The exam mazes, as the record keeps them: cell indices of the largest layout (32 x 32), at
// most the fifteen monsters of the second-stage exam, monster kinds 2 to 15 and the four
// behaviour codes (random walk, chase, flee, stay).
inline constexpr int kMazeCellLimit = 32 * 32;
inline constexpr std::size_t kMostMonsters = 15;
inline constexpr int kFirstMonsterKind = 2;
inline constexpr int kLastMonsterKind = 15;
inline constexpr int kLastBehaviour = 3;

// Collects the first fault of a record's checks.
class RecordDomain {
public:
    void range(std::string_view key, long long value, long long lowest, long long highest);
    void value(std::string_view key, float value);  // within +-kValueLimit
    void oneOf(std::string_view key, std::string_view value, std::span<const std::string_view> names);
    void fault(std::string_view key, const std::string& expected, const std::string& found);

    // A key of one entry of a list: "ItemList[3]".
    [[nodiscard]] static std::string entry(std::string_view key, std::size_t index);

    [[nodiscard]] bool failed() const { return fault_.has_value(); }
    [[nodiscard]] std::optional<std::string> result() const { return fault_; }

private:
    std::optional<std::string> fault_;
};

} // namespace seishun
