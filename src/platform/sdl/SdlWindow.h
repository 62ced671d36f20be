#pragma once

#include "platform/Display.h"
#include "platform/DrawList.h"
#include "platform/Geometry.h"
#include "platform/sdl/RendererChoice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/PageTextInput.h"
#endif

struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class World;
}

namespace eng::sdl {

class FontSet;
class FramePainter;
class SdlInput;
class SdlRenderer;

// The game's window and its frame loop. The window is resizable and may go fullscreen; the
// renderer is hardware accelerated with vsync where the system has a graphics card, SDL's
// software renderer where it has none or its OpenGL is a software rasteriser, or as asked.
// Whatever the window's shape, the world's cameras fit the reference view into it and the
// rest stays black.
class SdlWindow final : public Display {
public:
    struct Settings {
        std::string title;
        ScreenSize fallbackSize{1280, 720};  // when the display does not tell its usable area
        // For "auto": the program that looks at OpenGL in a child process (one whose main runs
        // runGlLook when isGlLookChild, see GlLook.h); empty: the window looks itself.
        std::vector<std::string> glLookCommand{};
        RendererRequest renderer;
    };

    // The window, at the largest 16:9 size that fits the display's usable area, or nothing when
    // there is no display (the fault is in `error`). SDL's offscreen and dummy drivers count as
    // no display unless SDL_VIDEODRIVER asks for them.
    [[nodiscard]] static std::unique_ptr<SdlWindow> open(World& world, const Settings& settings, std::string& error);

    // The first window's inner size: the largest 16:9 size that, with the window's frame around
    // it, fits the usable area (the display less its panels), in whole steps of 16 x 9 so the
    // view is not stretched. `fallback` when the area is unknown.
    [[nodiscard]] static ScreenSize firstSize(ScreenSize usableArea, ScreenSize frame, ScreenSize fallback);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Runs frames until the window is closed: input, one world step with the real duration of
    // the last frame (at most 0.1 s, so a stall never leaps the game ahead), drawing, showing.
    // A frame that would look as the last one shown is neither drawn nor shown, and with the
    // software renderer only what changed is drawn again.
    // In a browser the page calls the frames, one per display refresh, and this never returns.
    void run();
    // One such frame; false when the window is to close (nothing more was drawn). The scenes
    // asked for before the first frame (the boot scene and the title it hands over to) are
    // built once the screen's size is known, so that the first frame shown is the title.
    [[nodiscard]] bool runFrame();
    [[nodiscard]] long long framesShown() const { return framesShown_; }
    [[nodiscard]] long long framesRun() const { return framesRun_; }

    // Window
    [[nodiscard]] ScreenSize outputSize() const;
    [[nodiscard]] bool vsync() const { return vsync_; }
    [[nodiscard]] bool accelerated() const { return accelerated_; }
    // True when "auto" could not tell (the look at OpenGL failed) and took the software renderer
    // for this start only.
    [[nodiscard]] bool rendererLookFailed() const { return rendererLookFailed_; }
    void toggleFullscreen();

    // Display: the world asks the window for fullscreen and screenshots (drawn by the software
    // renderer at the window's size).
    [[nodiscard]] bool fullscreen() const override;
    void setFullscreen(bool on) override;
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::filesystem::path& file) override;
    void preparePictures(std::span<const std::string> pictures) override;

private:
    SdlWindow(World& world, SDL_Window* window, SDL_Renderer* renderer);
    void updateTextInput();

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<SdlRenderer> drawing_;
    DrawList frame_;  // what the world drew this frame
    std::unique_ptr<FramePainter> painter_;
    bool vsync_ = false;
    bool accelerated_ = false;
    bool rendererLookFailed_ = false;
    bool typing_ = false;
    SDL_Rect inputRect_{};  // where the input method was last told the field is
    std::unique_ptr<SdlInput> input_;
    // The frame clock.
    std::uint64_t lastFrameEnd_ = 0;
    double deltaTime_ = 1.0 / 60.0;
    double averageFrame_ = 1.0 / 60.0;
    long long framesRun_ = 0;
    long long framesShown_ = 0;
#ifdef __EMSCRIPTEN__
    web::PageTextInput pageText_;  // the page's own text box over the focused field
#endif
};

} // namespace eng::sdl
