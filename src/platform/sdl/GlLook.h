#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace eng::sdl {

// Set in the environment of a child process started only to look at OpenGL.
inline constexpr const char* kGlLookVariable = "SEISHUN_GL_LOOK";

// What a look at OpenGL found: the GL_RENDERER string of an accelerated renderer, no accelerated
// renderer at all, or nothing known because the look itself failed.
struct GlLook {
    enum class Outcome { Renderer, NoAccelerated, Failed };
    Outcome outcome = Outcome::Failed;
    std::string renderer;  // with Renderer
    std::string fault;     // with Failed, for the log
};

// The look made in a child process (the program itself, started with kGlLookVariable set), so
// that the OpenGL library and its context never load into the game: where OpenGL turns out to
// be a software rasteriser the game takes SDL's own renderer and never pays for them (some
// 70 MiB resident and a slower quit). The child starts at once and works while the window opens.
class GlLookAhead {
public:
    // `command` is the program and its arguments; when it cannot be started, started() is false.
    explicit GlLookAhead(const std::vector<std::string>& command);
    // A child still running is killed; it is always waited for.
    ~GlLookAhead();
    GlLookAhead(const GlLookAhead&) = delete;
    GlLookAhead& operator=(const GlLookAhead&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0 || finding_.has_value(); }
    // The child's answer, waited for at most `limit` from now: a child that takes longer is
    // killed, and the look failed. Asked again, the same answer.
    [[nodiscard]] GlLook finding(std::chrono::milliseconds limit);

private:
    int pid_ = -1;
#ifndef __EMSCRIPTEN__
    int output_ = -1;  // the read end of the child's standard output
#endif
    std::optional<GlLook> finding_;
};

// The child's answer read from what it wrote; `howItEnded` is empty when it exited normally.
[[nodiscard]] GlLook readGlLook(std::string_view written, std::string_view howItEnded);

// True in a process started to look (main then runs runGlLook and nothing else).
[[nodiscard]] bool isGlLookChild();
// The child's work: opens a hidden window with an accelerated renderer and writes its GL
// renderer to standard output. Returns the exit status.
int runGlLook();

// An accelerated renderer for the window, with vsync when it can have it; null when none.
SDL_Renderer* makeAcceleratedRenderer(SDL_Window* window);
// The GL_RENDERER string of the renderer's current GL context; empty when it has none.
[[nodiscard]] std::string glRendererOf(SDL_Renderer* renderer);

} // namespace eng::sdl
