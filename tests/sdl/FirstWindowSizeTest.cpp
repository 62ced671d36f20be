/*
 * Runs the choice of a first window's size over a table of displays. Each result must match its
 * row and be exactly 16:9, and where the area is large enough it must also fit inside it together
 * with its frame.
 */
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

namespace {

using eng::ScreenSize;
using eng::sdl::SdlWindow;

TEST(FirstWindowSize, IsTheLargest16By9ThatFitsTheUsableAreaWithItsFrame) {
    struct Row {
        const char* display;
        ScreenSize usable;
        ScreenSize frame;
        ScreenSize expected;
    };
    const ScreenSize fallback{1280, 720};
    // In the first row 1040 - 40 leaves 1000 pixels of height, which holds 111 whole steps of 9,
    // so the size is 111 * 16 by 111 * 9, or 1776 x 999.
    const Row rows[] = {
        {"full HD with a task bar", {1920, 1040}, {0, 40}, {1776, 999}},
        {"small laptop", {1366, 728}, {2, 30}, {1232, 693}},
        {"16:10 with room to spare in height", {1280, 800}, {0, 0}, {1280, 720}},
        {"4K", {3840, 2112}, {0, 48}, {3664, 2061}},
        {"phone held upright", {1080, 2300}, {0, 0}, {1072, 603}},
        {"tiny", {200, 100}, {0, 0}, {320, 180}},
        {"area unknown", {0, 0}, {0, 40}, fallback},
    };
    for (const Row& row : rows) {
        const ScreenSize size = SdlWindow::firstSize(row.usable, row.frame, fallback);
        EXPECT_EQ(size, row.expected) << row.display << ": " << size.width << " x " << size.height;
        // Cross-multiplied in integers, so a size one pixel off the shape fails.
        EXPECT_EQ(size.width * 9, size.height * 16) << row.display;
        // The tiny and unknown areas are left out, as their expected sizes are larger than the
        // area.
        if (row.usable.width >= 320 && row.usable.height >= 180) {
            EXPECT_LE(size.width + row.frame.width, row.usable.width) << row.display;
            EXPECT_LE(size.height + row.frame.height, row.usable.height) << row.display;
        }
    }
}

} // namespace
