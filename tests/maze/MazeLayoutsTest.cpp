// The layouts of the exam dates: the grids as drawn, their start cells, borders and monsters.
#include "maze/MazeDates.h"
#include "state/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using seishun::MazeDate;
using seishun::MazeDates;
using seishun::MazeLayout;

// The grids as the design draws them: '#' wall, '.' floor, a letter the start cell of a date
// (on floor, except in the fallback, where the start stands on a wall).
struct DrawnGrid {
    // Key by which DateStart::grid names a grid and drawn() finds it. The size in it is only a
    // label, as the tests take the dimensions from the rows; "Fallback" is the one name with an
    // effect, because the first test compares against it.
    const char* name;
    // Top row first, one character per cell, so row r and column c stand for cell r * width + c.
    // The rows of one grid must be equally long: the first test takes the width from the front row
    // and indexes every row with it.
    std::vector<std::string> rows;
};

// A letter has a meaning only within its own grid: P is the start of 1031 in "24x15" but of 2031
// in "24x20". While one date is checked, the letters of the other dates on the same grid count as
// plain floor.
const std::vector<DrawnGrid> kDrawn = {
    {"24x15",
     {
         "########################",
         "########################",
         "########################",
         "######Q......#...#######",
         "######.......#...#######",
         "######....#..#...#######",
         "######....#......#######",
         "######....#P.....#######",
         "######....####...#######",
         "######...........#######",
         "######...........#######",
         "######..........R#######",
         "########################",
         "########################",
         "########################",
     }},
    {"24x20",
     {
         "########################",
         "########################",
         "########################",
         "######.....Q.....#######",
         "######...........#######",
         "######...........#######",
         "###############..#######",
         "######...........#######",
         "######...........#######",
         "######..........P#######",
         "######...###############",
         "######...........#######",
         "######...........#######",
         "######...........#######",
         "###############..#######",
         "######....R......#######",
         "######...........#######",
         "########################",
         "########################",
         "########################",
     }},
    {"32x25",
     {
         "################################",
         "################################",
         "################################",
         "######...................#######",
         "######..#######.#######..#######",
         "######........###........#######",
         "######...................#######",
         "######..###############..#######",
         "######..#.............#..#######",
         "######..#...###.###...#..#######",
         "######..#...#.....#...#..#######",
         "######..#.#.#.#P#.#.#.#..#######",
         "######..#.#...###...#.#..#######",
         "######..#.#.........#.#..#######",
         "######..#.#####.#####.#..#######",
         "######..#.............#..#######",
         "######....###########....#######",
         "######...................#######",
         "######..####.......####..#######",
         "######..#....#####....#..#######",
         "######..####.......####..#######",
         "######...................#######",
         "################################",
         "################################",
         "################################",
     }},
    {"32x32",
     {
         "################################",
         "################################",
         "################################",
         "######.........P.........#######",
         "######.########.########.#######",
         "######........#.#........#######",
         "#############.#.#.##############",
         "######........#.#........#######",
         "######.########.########.#######",
         "######........#.#........#######",
         "#############.#.#.##############",
         "######........#.#........#######",
         "######.########.########.#######",
         "######........#.#........#######",
         "#############.#.#.##############",
         "######........#.#........#######",
         "######.########.########.#######",
         "######........#.#........#######",
         "#############.#.#.##############",
         "######........#.#........#######",
         "######.########.########.#######",
         "######.#......#.#......#.#######",
         "######.#.####.#.#.####.#.#######",
         "######.#.#...........#.#.#######",
         "######.#.#.....#.....#.#.#######",
         "######.#.#....#.#....#.#.#######",
         "######.#.#...#...#...#.#.#######",
         "######.#.#....#.#....#.#.#######",
         "######...................#######",
         "################################",
         "################################",
         "################################",
     }},
    {"24x21",
     {
         "########################",
         "########################",
         "########################",
         "######.#..Q#.....#######",
         "######.#.#.#.#.#.#######",
         "######.#.#.#.#.#.#######",
         "######.........#.#######",
         "######.....#.#.#.#######",
         "######.#.#.#.#...#######",
         "######.#.#...#...#######",
         "######...........#######",
         "######..#.##.#...#######",
         "######..#....#...#######",
         "######..#........#######",
         "######.......#...#######",
         "######..#....#...#######",
         "######..#.##.#...#######",
         "######..........P#######",
         "########################",
         "########################",
         "########################",
     }},
    {"Fallback",
     {
         "################",
         "################",
         "################",
         "######...#######",
         "######...#######",
         "######...#######",
         "##########P#####",
         "################",
         "################",
     }},
};

// The name must be one of those in kDrawn, since the iterator found is dereferenced without a test
// for end(). The comparison goes through std::string because == on two const char* would compare
// addresses, not text.
const DrawnGrid& drawn(const char* name) {
    return *std::find_if(kDrawn.begin(), kDrawn.end(), [name](const DrawnGrid& g) { return std::string(g.name) == name; });
}

// Which drawn grid and which letter each date starts on.
struct DateStart {
    int date;
    const char* grid;
    // Has to occur exactly once in the grid named: the scan for it keeps the last cell that
    // matches.
    char mark;
};

// The ten exam dates, each with its own start, and 1041, a date without a maze of its own, which
// has to get the fallback.
const DateStart kStarts[] = {
    {1031, "24x15", 'P'}, {1073, "24x15", 'Q'}, {1123, "24x15", 'R'}, {2031, "24x20", 'P'}, {2073, "24x20", 'Q'},
    {2123, "24x20", 'R'}, {3013, "32x25", 'P'}, {3023, "32x32", 'P'}, {3073, "24x21", 'P'}, {3123, "24x21", 'Q'},
    {1041, "Fallback", 'P'},
};

// Walks the drawing and the built layout cell by cell and notes where the date's letter stands.
// For 1073 the Q is at row 3, column 6 of a grid 24 wide, so the start cell must be 3 * 24 + 6 =
// 78.
TEST(MazeLayouts, EachDateHasTheGridAsDrawnAndStartsOnItsMark) {
    for (const DateStart& start : kStarts) {
        SCOPED_TRACE(start.date);
        const MazeDate& maze = MazeDates::forDate(start.date);
        const DrawnGrid& grid = drawn(start.grid);
        const bool fallback = std::string(start.grid) == "Fallback";
        // Both sizes are asserted before the loops, which run to the layout's size but also index
        // the drawn rows; a larger layout would read past the end of the drawing. A failed
        // assertion leaves the whole test, so the dates after it are not checked.
        ASSERT_EQ(maze.layout->height, static_cast<int>(grid.rows.size()));
        ASSERT_EQ(maze.layout->width, static_cast<int>(grid.rows.front().size()));
        // No cell has the index -1, so a letter missing from the drawing makes the comparison
        // after the loops fail for any valid start cell.
        int markCell = -1;
        for (int r = 0; r < maze.layout->height; ++r) {
            for (int c = 0; c < maze.layout->width; ++c) {
                const char drawnChar = grid.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                const int cell = r * maze.layout->width + c;
                const bool letter = drawnChar != '#' && drawnChar != '.';
                // A letter is floor in the exam grids and wall in the fallback. The P of the
                // fallback, at row 6, column 10 (cell 6 * 16 + 10 = 106), is therefore expected to
                // be kWall.
                const int expected = drawnChar == '.' || (letter && !fallback) ? MazeLayout::kFloor : MazeLayout::kWall;
                EXPECT_EQ(maze.layout->valueAt(cell), expected) << "row " << r << " column " << c;
                if (drawnChar == start.mark) markCell = cell;
            }
        }
        EXPECT_EQ(maze.startCell, markCell);
    }
}

// Looks at the built layouts alone, without the drawings. With such a border, a step of one cell
// from a floor cell can neither leave the grid nor wrap round into the neighbouring row.
TEST(MazeLayouts, EveryLayoutIsClosedByAWallBorderThreeCellsThick) {
    for (const MazeLayout* layout : MazeDates::layouts()) {
        SCOPED_TRACE(std::to_string(layout->width) + "x" + std::to_string(layout->height));
        for (int r = 0; r < layout->height; ++r) {
            for (int c = 0; c < layout->width; ++c) {
                // In a 24x15 layout this selects rows 0 to 2 and 12 to 14, and columns 0 to 2 and
                // 21 to 23.
                const bool border = r < 3 || c < 3 || r >= layout->height - 3 || c >= layout->width - 3;
                if (!border) continue;
                EXPECT_EQ(layout->valueAt(r * layout->width + c), MazeLayout::kWall) << "row " << r << " column " << c;
            }
        }
    }
}

TEST(MazeLayouts, EveryStartAndMonsterCellOfTheTenDatesIsFloor) {
    // A maze for each exam date of the calendar, and for no other date.
    std::vector<int> dates;
    for (const MazeDate& maze : MazeDates::examMazes()) dates.push_back(maze.date);
    // Copied into a vector so that it can be sorted and compared whole. Sorting both lists makes
    // their order irrelevant, while a missing, extra or repeated date still shows as a difference.
    std::vector<int> examDays(seishun::calendar::ExamDay.begin(), seishun::calendar::ExamDay.end());
    std::sort(dates.begin(), dates.end());
    std::sort(examDays.begin(), examDays.end());
    EXPECT_EQ(dates, examDays);
    for (const MazeDate& maze : MazeDates::examMazes()) {
        SCOPED_TRACE(maze.date);
        EXPECT_TRUE(maze.layout->isFloor(maze.startCell));
        for (const auto& monster : maze.monsters) EXPECT_TRUE(maze.layout->isFloor(monster.cell)) << "cell " << monster.cell;
    }
}

// 2041 is no exam date, so the lookup has to fall through to the fallback. Player and monster both
// stand on walls there, the opposite of what the previous test demands of the exam mazes.
TEST(MazeLayouts, TheFallbackPutsPlayerAndMonsterOnWalls) {
    const MazeDate& maze = MazeDates::forDate(2041);
    EXPECT_EQ(maze.layout, MazeDates::fallback().layout);
    EXPECT_FALSE(maze.layout->isFloor(maze.startCell));
    // Asserted, not just expected, because the lines below index the first monster.
    ASSERT_EQ(maze.monsters.size(), 1u);
    EXPECT_EQ(maze.monsters[0].kind, 11);
    // Cell 57: row 3 has its floor in columns 6 to 8, so column 9 is the wall just to the right of
    // it.
    EXPECT_EQ(maze.monsters[0].cell, 3 * 16 + 9);
    EXPECT_FALSE(maze.layout->isFloor(maze.monsters[0].cell));
    // Without a budget, entering the maze leaves the record's turn count as it was; the set-up
    // tests show this with 42 on date 1041.
    EXPECT_FALSE(maze.turnBudget.has_value());
}

// The summons as the date table gives them: kind, row and column, so that each cell index of
// the layouts is checked against its row and column.
struct Summons {
    int date;
    int budget;
    // The order counts: a monster's position in this list is its index in the maze, which names
    // its token and decides who is met first when several share the player's cell.
    std::vector<std::array<int, 3>> monsters;  // kind, row, column
};

// For 1073 the first entry, kind 3 at row 3, column 16, means cell 3 * 24 + 16 = 88. A kind may
// appear more than once on a date, as 7, 5 and 6 do on 3023.
const Summons kSummons[] = {
    {1031, 200, {{8, 3, 12}, {7, 3, 16}, {15, 8, 9}, {13, 9, 14}, {6, 11, 16}}},
    {1073, 200, {{3, 3, 16}, {5, 4, 12}, {8, 9, 6}, {11, 11, 6}, {7, 11, 16}}},
    {1123, 200, {{13, 4, 7}, {14, 4, 16}, {9, 7, 11}, {5, 9, 6}, {4, 10, 15}}},
    {2031, 200, {{11, 4, 14}, {5, 7, 16}, {7, 9, 6}, {3, 12, 15}, {9, 15, 10}}},
    {2073, 200, {{6, 3, 12}, {13, 5, 6}, {15, 8, 9}, {14, 12, 6}, {8, 16, 6}}},
    {2123, 200, {{12, 3, 16}, {7, 5, 6}, {11, 7, 6}, {10, 16, 6}, {15, 16, 15}}},
    {3013, 400, {{8, 3, 6}, {9, 3, 24}, {10, 10, 15}, {15, 21, 6}, {11, 21, 24}, {2, 4, 15}, {12, 11, 6}, {13, 11, 24},
                 {7, 15, 9}, {5, 15, 21}, {4, 19, 9}, {3, 19, 21}}},
    {3023, 400, {{8, 3, 6}, {9, 3, 24}, {7, 5, 13}, {7, 5, 17}, {11, 9, 13}, {13, 9, 17}, {5, 13, 13}, {5, 13, 17},
                 {6, 17, 13}, {6, 17, 17}, {12, 19, 6}, {10, 19, 24}, {4, 21, 8}, {5, 21, 22}, {2, 26, 15}}},
    {3073, 200, {{11, 4, 8}, {14, 12, 9}, {15, 12, 12}, {9, 15, 9}, {4, 15, 12}}},
    {3123, 200, {{10, 4, 8}, {13, 4, 14}, {6, 8, 12}, {14, 9, 8}, {5, 15, 9}}},
};

TEST(MazeLayouts, EachDateSummonsItsMonstersInOrderWithItsBudget) {
    for (const Summons& expected : kSummons) {
        SCOPED_TRACE(expected.date);
        const MazeDate& maze = MazeDates::forDate(expected.date);
        // The budget is optional, and an empty optional never equals a number, so a date lacking
        // its budget fails here too.
        EXPECT_EQ(maze.turnBudget, expected.budget);
        // Equal lengths are needed before the loop, which uses one index for both lists.
        ASSERT_EQ(maze.monsters.size(), expected.monsters.size());
        for (std::size_t i = 0; i < expected.monsters.size(); ++i) {
            const auto [kind, row, column] = expected.monsters[i];
            EXPECT_EQ(maze.monsters[i].kind, kind) << "monster " << i;
            // The width has to come from the date's own layout: row 10, column 15 is cell 255 in
            // the 24-wide maze of 1123 but cell 335 in the 32-wide maze of 3013.
            EXPECT_EQ(maze.monsters[i].cell, row * maze.layout->width + column) << "monster " << i;
        }
    }
}

} // namespace
