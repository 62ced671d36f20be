// The wall picture rule: a wall tile's picture is named by the floor around it.
#include "maze/MazeDates.h"
#include "maze/WallPicture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using seishun::MazeDates;
using seishun::WallPicture;

// The digits in an expected name are places around the wall, laid out as 1 2 3 above, 4 and 6
// beside, and 7 8 9 below.
struct WallCase {
    const char* why;
    std::vector<std::string> rows;  // 3 x 3 or larger; the wall asked about is at `row`, `column`
    int row;
    int column;
    const char* expected;
};

class WallNames : public testing::TestWithParam<WallCase> {};

// A row's drawing becomes a flat grid, and the picture name for one cell of it is compared.
TEST_P(WallNames, FloorAroundAWallNamesItsPicture) {
    const WallCase& c = GetParam();
    std::vector<int> cells;
    // The cells go in row by row, '.' as 0 for floor and any other character as 1 for wall.
    for (const auto& r : c.rows) {
        for (const char ch : r) cells.push_back(ch == '.' ? 0 : 1);
    }
    // The width is taken from the first row, so all rows of a case must be equally long.
    const int width = static_cast<int>(c.rows.front().size());
    const int height = static_cast<int>(c.rows.size());
    // The cell's index counts along the rows: row 1, column 1 in a grid 3 wide is 1 * 3 + 1 = 4.
    EXPECT_EQ(WallPicture::nameFor(cells, width, height, c.row * width + c.column), c.expected) << c.why;
}

// Floor on a side brings in that side's whole edge, corners included, even if they are wall: floor
// above gives 123, floor to the right 369, both together 12369. A corner counts by itself when it
// is floor, as in wall3.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallNames,
    testing::Values(WallCase{"floor left and right", {"###", ".#.", "###"}, 1, 1, "wall134679"},
                    WallCase{"only the two lower corners are floor", {"###", "###", ".#."}, 1, 1, "wall79"},
                    WallCase{"only the cell up-right is floor", {"##.", "###", "###"}, 1, 1, "wall3"},
                    WallCase{"floor only above", {"...", "###", "###"}, 1, 1, "wall123"},
                    WallCase{"floor above only at the middle", {"#.#", "###", "###"}, 1, 1, "wall123"},
                    WallCase{"a free-standing tip with floor above, below and left", {"...", ".##", "..."}, 1, 1, "wall1234789"},
                    WallCase{"no floor at all", {"###", "###", "###"}, 1, 1, "wall0"},
                    WallCase{"a corner with open edges takes no diagonal", {"#.#", "#..", "###"}, 1, 1, "wall12369"},
                    // At the grid's edge the missing neighbours stay closed.
                    WallCase{"top-left corner cell with floor to its right", {"#.", "##"}, 0, 0, "wall369"},
                    WallCase{"bottom-right corner cell with floor up-left", {".#", "##"}, 1, 1, "wall1"}));

// The ten layouts and the fallback need exactly the 25 wall pictures, and each is drawn.
TEST(WallNames, TheLayoutsUseExactlyTheTwentyFiveWallPictures) {
    std::set<std::string> used;
    for (const auto* layout : MazeDates::layouts()) {
        for (int i = 0; i < layout->size(); ++i) {
            // Only cells holding 1 are walls; other values have no wall picture to name.
            if (layout->cells[static_cast<std::size_t>(i)] != 1) continue;
            used.insert(WallPicture::nameFor(layout->cells, layout->width, layout->height, i));
        }
    }
    const std::set<std::string> expected = {
        "wall0",       "wall1",       "wall3",       "wall7",       "wall9",       "wall17",       "wall39",
        "wall79",      "wall123",     "wall147",     "wall369",     "wall789",     "wall13479",    "wall13679",
        "wall123479",  "wall123679",  "wall123789",  "wall134679",  "wall134789",  "wall136789",   "wall1234679",
        "wall1234789", "wall1236789", "wall1346789", "wall12346789"};
    // Set equality works both ways: a name outside the list fails, and so does a listed one that
    // no layout uses any more.
    EXPECT_EQ(used, expected);

    testing_support::TestWorld tw;
    for (const auto& name : expected) EXPECT_TRUE(tw.assets->pictureExists(name)) << name;
}

} // namespace
