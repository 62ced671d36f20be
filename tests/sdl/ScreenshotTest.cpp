/*
 * Checks drawing by reading back the pixels. The first tests build small scenes, save them as PNG
 * files, load those again and look at glyphs, black bars and refused requests. The later ones
 * share a fixture that owns a 200 x 100 surface in memory with a software renderer on it, and they
 * count lit pixels there after calling the drawing code directly. Pictures and fonts that do not
 * exist are used on purpose, to see what is logged and what is left undrawn.
 */
#include "collection/SceneView.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/TestWorld.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::TempDir;
using testing_support::TestWorld;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture read back as 32-bit pixels, for looking at.
struct Pixels {
    // Stays null when the file cannot be loaded, and the readers below do not check for that, so a
    // test must assert it first.
    SurfacePtr surface{nullptr, &SDL_FreeSurface};

    explicit Pixels(const std::filesystem::path& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (loaded != nullptr) {
            // One fixed format lets the readers treat each pixel as a 32-bit value, whatever the
            // PNG held. The conversion makes a new surface, so the loaded one is freed separately.
            surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }
    [[nodiscard]] int width() const { return surface->w; }
    [[nodiscard]] int height() const { return surface->h; }
    [[nodiscard]] Uint32 at(int x, int y) const {
        // The pitch is in bytes and may be more than four times the width, so the row is found in
        // bytes before the cast. The coordinates are not checked against the picture's size.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
    [[nodiscard]] int brightness(int x, int y) const {
        // The mean of red, green and blue, with alpha ignored: 0xFFFF0000 gives 255 / 3 = 85.
        const Uint32 p = at(x, y);
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
    }
    // Pixels in a band that are lit (text drawn white on black).
    [[nodiscard]] std::vector<bool> litMask() const {
        // Filled row by row, so pixel x,y is at y * width + x, and two masks of equally large
        // pictures can be compared index by index.
        std::vector<bool> mask;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) mask.push_back(brightness(x, y) > 96);
        }
        return mask;
    }
};

// A scene of one white label on black, as the game's scenes are set up.
void labelScene(TestWorld& t, const std::string& text) {
    seishun::makeSceneCamera(*t.world);
    auto& canvas = seishun::makeCanvas(*t.world, "Canvas");
    auto& title = t.world->create("Title", &canvas);
    // At 800 x 450 the box leaves 50 pixels free on the left and right, which is why the column at
    // x = 10 can be expected to stay dark.
    title.size = {700, 200};
    auto& label = title.add<eng::Label>(text, 80, eng::Color{255, 255, 255, 255});
    label.align = eng::TextAlign::Center;
    label.verticalCenter = true;
}

std::filesystem::path shoot(TestWorld& t, const TempDir& dir, const std::string& name, eng::ScreenSize size) {
    t.world->setScreenSize(size);
    // The step comes after the new size is set, so the world has run once at that size before it
    // is saved.
    t.step();
    const auto file = dir.path() / name;
    const auto fault = eng::sdl::saveScreenshot(*t.world, file.string(), size);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_FALSE(fault.has_value()) << fault.value_or("");
    return file;
}

TEST(Screenshot, JapaneseTextIsDrawnWithRealGlyphs) {
    TempDir dir;
    TestWorld japanese;
    labelScene(japanese, "青春の日々");
    TestWorld missing;
    // Private-use characters: no font has them, so each shows the font's missing-glyph box.
    labelScene(missing, "\uE000\uE001\uE002\uE003\uE004");
    const Pixels text(shoot(japanese, dir, "text.png", {800, 450}));
    const Pixels boxes(shoot(missing, dir, "boxes.png", {800, 450}));
    // Must come before any pixel is read, since the readers go straight through the surface
    // pointer.
    ASSERT_TRUE(text.surface && boxes.surface);
    EXPECT_EQ(text.width(), 800);
    EXPECT_EQ(text.height(), 450);

    const auto a = text.litMask();
    const auto b = boxes.litMask();
    long lit = 0;
    long differing = 0;
    // Both pictures are 800 x 450, so the masks have the same 360000 entries and one index serves
    // for both.
    for (std::size_t i = 0; i < a.size(); ++i) {
        lit += a[i] ? 1 : 0;
        differing += a[i] != b[i] ? 1 : 0;
    }
    EXPECT_GT(lit, 2000) << "the label is drawn";
    // The bound grows with the amount of text drawn: with 6000 lit pixels, more than 2000 must
    // differ. If the Japanese text came out as boxes too, the two pictures would be far more
    // alike.
    EXPECT_GT(differing, lit / 3) << "the glyphs are not missing-glyph boxes";
    // Outside the label's box nothing is lit.
    for (int y = 0; y < 450; y += 5) EXPECT_LT(text.brightness(10, y), 8);
}

TEST(Screenshot, TheViewIsLetterboxedInBlackOnEveryShape) {
    struct Row {
        eng::ScreenSize size;
        eng::Rect view;  // where the white reference view lies, in pixels
    };
    // The view is the largest 16:9 area, centred. At 2520 x 1080 the height allows 1920 of width,
    // and the 600 left over make two bars of 300. At 1024 x 768 the width allows 576 of height,
    // and the 192 left over make two of 96.
    const Row rows[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2520, 1080}, {300, 0, 1920, 1080}},
        {{1024, 768}, {0, 96, 1024, 576}},
    };
    TempDir dir;
    for (const Row& row : rows) {
        TestWorld t;
        seishun::makeSceneCamera(*t.world);
        auto& canvas = seishun::makeCanvas(*t.world, "Canvas");
        auto& back = t.world->create("Back", &canvas);
        // Fills the whole reference view, so white marks the view and black the bars.
        back.size = {800, 450};
        back.add<eng::Image>().fill = {255, 255, 255, 255};
        const Pixels shot(shoot(t, dir, "view.png", row.size));
        ASSERT_TRUE(shot.surface);
        const int x0 = static_cast<int>(row.view.x);
        const int y0 = static_cast<int>(row.view.y);
        // The last column inside the view, hence the - 1: 300 + 1920 - 1 = 2219 in the second row.
        const int x1 = x0 + static_cast<int>(row.view.width) - 1;
        const int y1 = y0 + static_cast<int>(row.view.height) - 1;
        const auto where = std::to_string(row.size.width) + "x" + std::to_string(row.size.height);
        // Points are taken two pixels to either side of an edge, so a blended edge pixel does not
        // decide the result.
        EXPECT_EQ(shot.brightness(x0 + 2, y0 + 2), 255) << where;
        EXPECT_EQ(shot.brightness(x1 - 2, y1 - 2), 255) << where;
        // Without side bars x0 is 0, and x0 - 2 would lie outside the picture. The same holds for
        // y0 below.
        if (x0 > 0) {
            EXPECT_EQ(shot.brightness(x0 - 2, row.size.height / 2), 0) << where << " left bar";
            EXPECT_EQ(shot.brightness(x1 + 2, row.size.height / 2), 0) << where << " right bar";
        }
        if (y0 > 0) {
            EXPECT_EQ(shot.brightness(row.size.width / 2, y0 - 2), 0) << where << " top bar";
            EXPECT_EQ(shot.brightness(row.size.width / 2, y1 + 2), 0) << where << " bottom bar";
        }
    }
}

TEST(Screenshot, RefusesImpossibleSizesAndUnwritableFiles) {
    TestWorld t;
    TempDir dir;
    EXPECT_TRUE(eng::sdl::saveScreenshot(*t.world, (dir.path() / "a.png").string(), {0, 10}).has_value());
    EXPECT_TRUE(eng::sdl::saveScreenshot(*t.world, (dir.path() / "a.png").string(), {9000, 10}).has_value());
    // The size is acceptable here, so only the directories, which were not created, can cause the
    // fault.
    EXPECT_TRUE(eng::sdl::saveScreenshot(*t.world, (dir.path() / "no" / "such" / "a.png").string(), {10, 10}).has_value());
    EXPECT_EQ(t.world->screenSize(), (eng::ScreenSize{1280, 720})) << "the world's screen is left as it was";
}

// The renderer's own promises, over a software renderer.
class SoftwareRendering : public testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
        // A fatal failure here keeps the test body from running, but TearDown is still called,
        // which is why that checks the renderer for null.
        ASSERT_TRUE(surface);
        sdl = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first; the surface is freed later, with
        // the fixture's members.
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    }
    long litPixels() const {
        long lit = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            // The mask drops alpha, so opaque black, 0xFF000000, counts as unlit.
            for (int x = 0; x < surface->w; ++x) lit += (row[x] & 0xFFFFFF) != 0 ? 1 : 0;
        }
        return lit;
    }

    eng::Log log;
    SurfacePtr surface{nullptr, &SDL_FreeSurface};
    SDL_Renderer* sdl = nullptr;
};

TEST_F(SoftwareRendering, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    eng::AssetStore assets({testing_support::gameAssets()}, log);
    auto fonts = eng::sdl::FontSet::fromFile(log, "/nonexistent.ttf");
    // Drops whatever was logged while the assets and fonts were set up, so the count below is of
    // drawing alone.
    log.clear();
    {
        eng::sdl::SdlRenderer renderer(sdl, assets, log, *fonts);
        // The picture is asked for in three frames, yet one line is expected: the renderer has to
        // remember what it failed to load.
        for (int frame = 0; frame < 3; ++frame) {
            renderer.clear({0, 0, 0, 255});
            renderer.drawPicture("UI/NoSuchPicture", {0, 0, 200, 100}, false, {255, 255, 255, 255});
        }
    }
    EXPECT_EQ(litPixels(), 0);
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("UI/NoSuchPicture"), std::string::npos);
}

TEST_F(SoftwareRendering, PicturesMadeReadyAheadDrawAsAnyOtherAndAMissingOneIsLoggedOnce) {
    eng::AssetStore assets({testing_support::gameAssets()}, log);
    auto fonts = eng::sdl::FontSet::fromFile(log, "/nonexistent.ttf");
    const std::vector<std::string> pictures = {"BackGround/Classroom", "NewConv/Kiryu", "UI/NoSuchPicture"};
    auto drawn = [&](bool ahead, int framesBetween) {
        // A new renderer for each run, so pictures loaded in one run cannot help the next.
        eng::sdl::SdlRenderer renderer(sdl, assets, log, *fonts);
        if (ahead) renderer.prepare(pictures);
        // Runs once more than framesBetween, so even with 0 the surface is cleared of the last
        // run's pictures before drawing.
        for (int frame = 0; frame <= framesBetween; ++frame) renderer.clear({0, 0, 0, 255});
        for (const std::string& picture : pictures) renderer.drawPicture(picture, {10, 5, 120, 80}, true, {255, 255, 255, 200});
        std::vector<Uint32> pixels;
        // Copied row by row, leaving out any padding that the pitch adds at the end of a row.
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            pixels.insert(pixels.end(), row, row + surface->w);
        }
        return pixels;
    };
    log.clear();
    const auto plain = drawn(false, 0);
    EXPECT_EQ(log.lines().size(), 1U);
    // Looks at what the plain run left on the surface. Without this, two blank results would pass
    // as equal.
    EXPECT_GT(litPixels(), 1000);
    for (int framesBetween : {0, 1, 5}) {
        // Each run has a new renderer that reports the missing picture again, so the log is
        // emptied to count one run at a time.
        log.clear();
        EXPECT_EQ(drawn(true, framesBetween), plain) << framesBetween << " frames between";
        ASSERT_EQ(log.lines().size(), 1U) << framesBetween;
        EXPECT_NE(log.lines()[0].find("UI/NoSuchPicture"), std::string::npos);
    }
}

TEST_F(SoftwareRendering, WithoutAFontTextIsLeftOutAndNothingBreaks) {
    eng::AssetStore assets({testing_support::gameAssets()}, log);
    auto fonts = eng::sdl::FontSet::fromFile(log, "/nonexistent.ttf");
    eng::sdl::SdlRenderer renderer(sdl, assets, log, *fonts);
    renderer.clear({0, 0, 0, 255});
    // The font file does not exist, so there is no glyph to draw with, and the call has to return
    // with the surface still black.
    renderer.drawText("青春", {0, 0, 200, 100}, 40, {255, 255, 255, 255}, eng::TextAlign::Left, false, true);
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(SoftwareRendering, TextSizesThatComeFromTinyWindowsDrawNothingAndDoNotFail) {
    eng::AssetStore assets({testing_support::gameAssets()}, log);
    eng::sdl::FontSet fonts(log, "");
    eng::sdl::SdlRenderer renderer(sdl, assets, log, fonts);
    renderer.clear({0, 0, 0, 255});
    // Zero, less than one pixel and below zero: none of them is a size a font can be opened at.
    for (float size : {0.0f, 0.3f, -5.0f}) {
        renderer.drawText("青春", {0, 0, 0.5f, 0.5f}, size, {255, 255, 255, 255}, eng::TextAlign::Center, true, true);
    }
    EXPECT_EQ(litPixels(), 0);
    // The same text at a usable size on the same renderer shows that the blank result came from
    // the sizes, not from a missing font, and that the renderer still works after them.
    renderer.drawText("青春", {0, 0, 200, 100}, 30, {255, 255, 255, 255}, eng::TextAlign::Center, true, true);
    EXPECT_GT(litPixels(), 100);
}

TEST_F(SoftwareRendering, AFieldLineTooLongForItsBoxShowsItsEndInsideTheBox) {
    eng::AssetStore assets({testing_support::gameAssets()}, log);
    eng::sdl::FontSet fonts(log, "");
    eng::sdl::SdlRenderer renderer(sdl, assets, log, fonts);
    const eng::PixelRect box{40, 30, 120, 40};
    // Returns how many lit pixels lie outside the box and sets rightmost to the last lit column
    // inside it, or to -1 if nothing is lit there.
    auto litOutsideAndRightmost = [&](int& rightmost) {
        long outside = 0;
        rightmost = -1;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                if ((row[x] & 0xFFFFFF) == 0) continue;
                // The box's edges written out: 40 + 120 = 160 and 30 + 40 = 70, both exclusive.
                // They must change along with the box.
                const bool inside = x >= 40 && x < 160 && y >= 30 && y < 70;
                outside += inside ? 0 : 1;
                if (inside) rightmost = std::max(rightmost, x);
            }
        }
        return outside;
    };
    renderer.clear({0, 0, 0, 255});
    // Typed text and a composition far too long even at the smallest size, and the caret.
    renderer.drawFieldLine({.typed = "あいうえおかきくけこ", .composing = "さしすせそ", .caret = true}, box, 24, 16, {255, 255, 255, 255});
    int rightmost = 0;
    EXPECT_EQ(litOutsideAndRightmost(rightmost), 0);
    // The box's last column is 159, so something must be lit in its final ten columns.
    EXPECT_GE(rightmost, 150) << "the end of the line, with the caret, is in view";

    // A short line starts at the box's left edge at its own size.
    renderer.clear({0, 0, 0, 255});
    renderer.drawFieldLine({.typed = "あ", .composing = {}, .caret = false}, box, 24, 16, {255, 255, 255, 255});
    // This call also sets rightmost anew for the check at the end, replacing the long line's
    // value.
    EXPECT_EQ(litOutsideAndRightmost(rightmost), 0);
    // Needed beside the next check, which an empty box would pass with its -1.
    EXPECT_GT(litPixels(), 40);
    // One full-width glyph at size 24 starting at 40 ends by about 64, and two pixels are allowed
    // on top. A centred or right-aligned glyph would reach further.
    EXPECT_LT(rightmost, 40 + 26);
}

} // namespace
