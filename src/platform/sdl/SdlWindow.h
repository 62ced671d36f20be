#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class World;
}

namespace eng::sdl {

class FontSet;
class SdlRenderer;

// The game's window and its frame loop. The window is resizable and may go fullscreen; the
// renderer is hardware accelerated with vsync where the system has one, software otherwise.
// Whatever the window's shape, the world's cameras fit the reference view into it and the
// rest stays black.
class SdlWindow {
public:
    struct Settings {
        std::string title;
        ScreenSize size{1280, 720};
    };

    // The window, or nothing when there is no display (the fault is in `error`).
    [[nodiscard]] static std::unique_ptr<SdlWindow> open(World& world, const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Runs frames until the window is closed: input, one world step with the real duration of
    // the last frame (at most 0.1 s, so a stall never leaps the game ahead), drawing, showing.
    void run();

    // Window
    [[nodiscard]] ScreenSize outputSize() const;
    [[nodiscard]] bool vsync() const { return vsync_; }
    [[nodiscard]] bool accelerated() const { return accelerated_; }
    void toggleFullscreen();

private:
    SdlWindow(World& world, SDL_Window* window, SDL_Renderer* renderer);
    void updateTextInput();

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<SdlRenderer> drawing_;
    bool vsync_ = false;
    bool accelerated_ = false;
    bool typing_ = false;
};

} // namespace eng::sdl
