#pragma once

// The game as the benchmarks run it: the window's services with recording music and no adverts,
// a silent log, and the scenes of the scene table set up as a player would find them.
#include "app/GameHost.h"
#include "platform/DrawList.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace seishun {
class Mystatus;
}

namespace bench {

class BenchGame {
public:
    // Booted to the title (one frame run) with the status box made.
    explicit BenchGame(const std::filesystem::path& data);

    [[nodiscard]] eng::World& world() { return host.world(); }
    [[nodiscard]] seishun::Mystatus& record();
    void frame(const eng::FrameInput& input = {}, eng::Renderer* renderer = nullptr);
    void frames(int count, eng::Renderer* renderer = nullptr);
    void tap(eng::Renderer* renderer = nullptr);

    app::GameHost host;
};

// SDL's software renderer drawing into memory at one size, with the game's fonts: the slowest
// path the window can fall back to, and the one of a machine without a graphics card.
// It is the world's display while it lives, so that pictures are made ready ahead as in the
// window.
class SoftwareScreen final : public eng::Display {
public:
    SoftwareScreen(BenchGame& game, eng::ScreenSize size);
    ~SoftwareScreen() override;
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    // Draws every call as it comes: each frame drawn whole.
    [[nodiscard]] eng::sdl::SdlRenderer& renderer() { return *renderer_; }
    // Records the frame for `show`, which draws it as the window does: not at all when it did
    // not change, else only its changed parts.
    [[nodiscard]] eng::Renderer& recorder() { return frame_; }
    bool show() { return painter_->paint(frame_); }
    [[nodiscard]] const eng::DrawList& recorded() const { return frame_; }
    [[nodiscard]] const eng::sdl::FramePainter::Counts& counts() const { return painter_->counts(); }

    // Display
    [[nodiscard]] bool fullscreen() const override { return false; }
    void setFullscreen(bool) override {}
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::filesystem::path&) override { return "not in a benchmark"; }
    void preparePictures(std::span<const std::string> pictures) override { renderer_->prepare(pictures); }

private:
    eng::World& world_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl_;
    std::unique_ptr<eng::sdl::FontSet> fonts_;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
    eng::DrawList frame_;
    std::unique_ptr<eng::sdl::FramePainter> painter_;
};

// The scenes of the scene table.
enum class BenchScene {
    Title,         // the title as it is first shown
    Week,          // the week's choice of a new student
    Conversation,  // a line of a conversation with two actors and a background, typed out
    Maze,          // the second-stage exam's 32 x 32 maze with its 15 monsters
    Battle,        // the battle with every menu, the message window and the item panel open
};
inline constexpr BenchScene kBenchScenes[] = {BenchScene::Title, BenchScene::Week, BenchScene::Conversation, BenchScene::Maze,
                                              BenchScene::Battle};
[[nodiscard]] std::string_view benchSceneName(BenchScene scene);

// Goes to the scene and runs the frames until it stands as the table measures it (drawn by
// `renderer` when given, so that its pictures and text are loaded).
void enterBenchScene(BenchGame& game, BenchScene scene, eng::Renderer* renderer = nullptr);

} // namespace bench
