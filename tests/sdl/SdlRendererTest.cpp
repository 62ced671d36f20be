// The software renderer's picture copies: made when first drawn, made ahead at the size pictures
// of that size were drawn at lately, mirrored from a plain copy; every way gives the same pixels.
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TestWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class SoftwarePictures : public testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        log.clear();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface);
        sdl = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    }
    std::unique_ptr<eng::sdl::SdlRenderer> renderer() { return std::make_unique<eng::sdl::SdlRenderer>(sdl, assets, log, *fonts); }
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> all;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            all.insert(all.end(), row, row + surface->w);
        }
        return all;
    }
    // One picture drawn by a renderer that has drawn nothing before.
    std::vector<Uint32> drawnFresh(const std::string& picture, const eng::PixelRect& rect, bool flipX, eng::Color tint) {
        auto fresh = renderer();
        fresh->clear({0, 0, 0, 255});
        fresh->drawPicture(picture, rect, flipX, tint);
        return pixels();
    }
    // Asks for the picture ahead and runs frames until it has been taken in.
    static void prepareAndWait(eng::sdl::SdlRenderer& drawing, const std::string& picture) {
        const std::size_t before = drawing.loadedPictures();
        drawing.prepare(std::vector<std::string>{picture});
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (drawing.loadedPictures() == before && std::chrono::steady_clock::now() < limit) {
            drawing.clear({0, 0, 0, 255});
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_GT(drawing.loadedPictures(), before) << picture << " was never taken in";
    }

    eng::Log log;  // made first: the members after it log into it
    eng::AssetStore assets{{testing_support::gameAssets()}, log};
    std::unique_ptr<eng::sdl::FontSet> fonts = eng::sdl::FontSet::fromFile(log, "/nonexistent.ttf");
    SurfacePtr surface{nullptr, &SDL_FreeSurface};
    SDL_Renderer* sdl = nullptr;
};

TEST_F(SoftwarePictures, CopiesMadeAheadAtTheSizeLearnedDrawWhatCopiesMadeWhenDrawnDraw) {
    const eng::Color white{255, 255, 255, 255};
    const eng::PixelRect screen{0, 0, 640, 360};
    const eng::PixelRect left{40.4f, 20, 240, 340};
    struct Case {
        const char* learnedFrom[2];  // drawn at `learnedAt` in two frames before
        eng::PixelRect learnedAt;
        bool learnedFlipped;
        const char* picture;
        eng::PixelRect drawnAt;
        bool flipX;
        eng::Color tint;
        bool madeAhead;
    };
    const Case cases[] = {
        {{"BackGround/Beach", "BackGround/Park"}, screen, false, "BackGround/Classroom", screen, false, white, true},
        // Mirrored from the plain copy made ahead, whichever way the ones before faced.
        {{"NewConv/Kiryu", "NewConv/Player"}, left, true, "NewConv/Sakura", left, true, {255, 255, 255, 180}, true},
        {{"NewConv/Kiryu", "NewConv/Player"}, left, true, "NewConv/Kuma", left, false, white, true},
        // Learned at another size, or not agreed on twice: made when drawn.
        {{"NewConv/Kiryu", "NewConv/Player"}, left, false, "NewConv/Kamo", {40, 20, 200, 300}, false, white, false},
        {{"NewConv/Kiryu", "BackGround/Park"}, left, false, "NewConv/Nasu", left, false, white, false},
        // Too small to be worth it.
        {{"NewConv/Kiryu", "NewConv/Player"}, {0, 0, 104, 152}, false, "NewConv/Seito", {0, 0, 104, 152}, false, white, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::vector<Uint32> expected = drawnFresh(c.picture, c.drawnAt, c.flipX, c.tint);
        auto drawing = renderer();
        for (const char* before : c.learnedFrom) {
            drawing->clear({0, 0, 0, 255});
            drawing->drawPicture(before, c.learnedAt, c.learnedFlipped, white);
        }
        prepareAndWait(*drawing, c.picture);
        drawing->clear({0, 0, 0, 255});
        drawing->drawPicture(c.picture, c.drawnAt, c.flipX, c.tint);
        EXPECT_EQ(pixels(), expected);
        EXPECT_EQ(drawing->copiesScaledAhead(), c.madeAhead ? 1U : 0U);
        // Drawn again from the copy kept, both ways.
        drawing->clear({0, 0, 0, 255});
        drawing->drawPicture(c.picture, c.drawnAt, c.flipX, c.tint);
        EXPECT_EQ(pixels(), expected);
        drawing->clear({0, 0, 0, 255});
        drawing->drawPicture(c.picture, c.drawnAt, !c.flipX, c.tint);
        const std::vector<Uint32> otherWay = pixels();
        EXPECT_EQ(otherWay, drawnFresh(c.picture, c.drawnAt, !c.flipX, c.tint));
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoftwarePictures, APictureDrawnScaledAndThenAtItsOwnSizeDrawsAsOneOnlyEverDrawnAtItsOwnSize) {
    const eng::Color tint{255, 200, 200, 230};
    const eng::PixelRect own{10, 10, 520, 760};
    const std::vector<Uint32> expected = drawnFresh("NewConv/Kiryu", own, false, tint);
    auto drawing = renderer();
    drawing->clear({0, 0, 0, 255});
    drawing->drawPicture("NewConv/Kiryu", {0, 0, 260, 380}, true, tint);
    drawing->clear({0, 0, 0, 255});
    drawing->drawPicture("NewConv/Kiryu", own, false, tint);
    const std::vector<Uint32> drawn = pixels();
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(drawn, drawnFresh("NewConv/Kiryu", {0, 0, 260, 380}, true, tint));
}

} // namespace
