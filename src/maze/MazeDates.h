#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace seishun {

// A maze grid: width × height cell values in row-major order (cell index = row × width +
// column, row 0 at the top); 0 floor, 1 wall.
struct MazeLayout {
    static constexpr int kFloor = 0;
    static constexpr int kWall = 1;

    int width = 0;
    int height = 0;
    std::vector<int> cells;

    [[nodiscard]] int size() const { return width * height; }
    [[nodiscard]] bool contains(int cell) const { return cell >= 0 && cell < size(); }
    // The value of a cell; a cell outside the grid reads as wall, so no step ever leaves it.
    [[nodiscard]] int valueAt(int cell) const { return contains(cell) ? cells[static_cast<std::size_t>(cell)] : kWall; }
    [[nodiscard]] bool isFloor(int cell) const { return valueAt(cell) == kFloor; }
};

// A monster summoned on a fresh maze: its cell and its kind.
struct MonsterSummon {
    int cell;
    int kind;
};

// The maze of one exam date: its layout, the player's start cell, the turn budget of a fresh
// entry (none: the record's turns are left alone) and the monsters in summon order.
struct MazeDate {
    int date;  // 0 for the fallback
    const MazeLayout* layout;
    int startCell;
    std::optional<int> turnBudget;
    std::vector<MonsterSummon> monsters;
};

// The ten exam mazes and the fallback maze of any other date.
class MazeDates {
public:
    // The maze of that date, or the fallback.
    [[nodiscard]] static const MazeDate& forDate(int date);
    [[nodiscard]] static const MazeDate& fallback();
    // The ten exam dates' mazes, in date-table order.
    [[nodiscard]] static std::span<const MazeDate> examMazes();
    // The distinct layouts, the fallback last.
    [[nodiscard]] static std::span<const MazeLayout* const> layouts();
};

} // namespace seishun
