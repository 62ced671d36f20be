#include "maze/WallPicture.h"

#include <array>

namespace seishun {

namespace {

constexpr int kFloor = 0;

} // namespace

std::string WallPicture::nameFor(std::span<const int> cells, int width, int height, int cell) {
    const int row = cell / width;
    const int column = cell % width;
    auto floorAt = [&](int r, int c) {
        if (r < 0 || r >= height || c < 0 || c >= width) return false;
        return cells[static_cast<std::size_t>(r * width + c)] == kFloor;
    };
    // open[k] for keypad slot k (1..9; 5 is the wall itself and stays closed).
    std::array<bool, 10> open{};
    auto openAll = [&open](std::initializer_list<int> slots) {
        for (const int slot : slots) open[static_cast<std::size_t>(slot)] = true;
    };
    if (floorAt(row - 1, column)) openAll({1, 2, 3});
    if (floorAt(row, column + 1)) openAll({3, 6, 9});
    if (floorAt(row + 1, column)) openAll({7, 8, 9});
    if (floorAt(row, column - 1)) openAll({1, 4, 7});
    // Corners between two closed edges: the diagonal cell decides (a missing cell stays closed).
    if (!open[2] && !open[6]) open[3] = floorAt(row - 1, column + 1);
    if (!open[6] && !open[8]) open[9] = floorAt(row + 1, column + 1);
    if (!open[8] && !open[4]) open[7] = floorAt(row + 1, column - 1);
    if (!open[4] && !open[2]) open[1] = floorAt(row - 1, column - 1);

    std::string name = "wall";
    for (std::size_t slot = 1; slot < open.size(); ++slot) {
        if (open[slot]) name += static_cast<char>('0' + slot);
    }
    if (name.size() == 4) name += '0';
    return name;
}

} // namespace seishun
