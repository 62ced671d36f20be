#include "platform/sdl/SdlWindow.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/GlLook.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/Screenshot.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/PageBridge.h"

#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace eng::sdl {

namespace {

constexpr double kFrameTarget = 1.0 / 60.0;
#ifdef __EMSCRIPTEN__
constexpr bool kPagePaced = true;
#else
constexpr bool kPagePaced = false;
#endif
constexpr double kLongestFrame = 0.1;
// No display refreshes faster than this; shorter frames mean that presenting did not wait.
constexpr double kFastestDisplayFrame = 1.0 / 300.0;

// How long the first start waits for the look at OpenGL; a driver that takes longer is left
// alone and this start draws with the software renderer.
constexpr std::chrono::milliseconds kLongestGlLook{4000};

SDL_Renderer* makeSoftware(SDL_Window* window) {
    // Straight into the window's own surface, with no GL context behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// "auto" asks the child that looked at OpenGL; only when none could be started does the window
// look itself. A look that failed leaves the finding unknown: the software renderer this time.
SDL_Renderer* makeRenderer(SDL_Window* window, const RendererRequest& request, GlLookAhead* look, Log& log, std::string& error,
                           bool& lookFailed) {
    SDL_Renderer* renderer = nullptr;
    std::string why = request.why;
    const bool looked = request.wish == RendererWish::Auto && look != nullptr && look->started();
    const GlLook found = looked ? look->finding(kLongestGlLook) : GlLook{};
    if (request.wish == RendererWish::Software) {
        renderer = makeSoftware(window);
    } else if (looked && found.outcome != GlLook::Outcome::Renderer) {
        lookFailed = found.outcome == GlLook::Outcome::Failed;
        why += lookFailed ? ", the look at OpenGL failed (" + found.fault + ")" : ", no accelerated renderer";
        renderer = makeSoftware(window);
    } else if (looked && isSoftwareOpenGl(found.renderer)) {
        // A rasteriser on the processor behind a GL context: SDL's own is lighter and faster.
        why += ", OpenGL on " + found.renderer + " is a software rasteriser";
        renderer = makeSoftware(window);
    } else {
        renderer = makeAcceleratedRenderer(window);
        const std::string gl = renderer != nullptr ? glRendererOf(renderer) : std::string();
        if (!gl.empty()) why += ", OpenGL on " + gl;
        if (renderer != nullptr && request.wish == RendererWish::Auto && isSoftwareOpenGl(gl)) {
            // A rasteriser on the processor behind a GL context: SDL's own is lighter and faster.
            SDL_DestroyRenderer(renderer);
            renderer = makeSoftware(window);
            why += " is a software rasteriser";
        }
        if (renderer == nullptr) {
            renderer = makeSoftware(window);
            why += ", no accelerated renderer";
        }
    }
    if (renderer == nullptr) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) log.info(std::string("renderer: ") + info.name + " (" + why + ")");
    return renderer;
}

// Events after which the screen no longer shows the last frame drawn: a new size (a new window
// surface), the window uncovered or shown again, the renderer's textures or device lost.
bool screenLost(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        return true;
    default:
        return false;
    }
}

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// SDL falls back to drivers that draw nowhere when no display answers; a window there would
// run unseen, so they count as no display unless the player named one on purpose.
bool drawsNowhere(const char* driver) {
    if (driver == nullptr) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
}

#ifndef __EMSCRIPTEN__
// Before the window manager has framed a window its frame is unknown; this keeps room for a
// usual title bar.
constexpr ScreenSize kUnknownFrame{0, 40};
#endif
constexpr ScreenSize kSmallestWindow{320, 180};

} // namespace

ScreenSize SdlWindow::firstSize(ScreenSize usableArea, ScreenSize frame, ScreenSize fallback) {
    if (usableArea.width <= 0 || usableArea.height <= 0) return fallback;
    const int width = std::max(usableArea.width - std::max(frame.width, 0), 0);
    const int height = std::max(usableArea.height - std::max(frame.height, 0), 0);
    const int steps = std::min(width / 16, height / 9);
    if (steps * 16 < kSmallestWindow.width) return kSmallestWindow;
    return {steps * 16, steps * 9};
}

std::unique_ptr<SdlWindow> SdlWindow::open(World& world, const Settings& settings, std::string& error) {
    // Smooth scaling of pictures; the IME's candidate list drawn by the system, and composition
    // text of any length.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Touches arrive as touches; the pointer logic ignores the mouse events made from them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifdef __EMSCRIPTEN__
    // Keys are read on the canvas only, so that the page's own text box types freely.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    // Started first, so that it looks while this process opens its window.
    std::unique_ptr<GlLookAhead> look;
    if (settings.renderer.wish == RendererWish::Auto && !settings.glLookCommand.empty()) {
        look = std::make_unique<GlLookAhead>(settings.glLookCommand);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (drawsNowhere(SDL_GetCurrentVideoDriver())) {
        error = "no display: neither an X11 nor a Wayland session answers (is DISPLAY or WAYLAND_DISPLAY set?); "
                "`seishun run` plays without a window";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // The page lays the canvas over the whole screen; the window takes its size from the page
    // and follows it, in device pixels on high-density screens.
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), 0, 0, settings.fallbackSize.width, settings.fallbackSize.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
#else
    // Opened hidden, so that it can take its size from its frame before it is first seen.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const ScreenSize area{usable.w, usable.h};
    ScreenSize size = firstSize(area, kUnknownFrame, settings.fallbackSize);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0;
    const ScreenSize frame = framed ? ScreenSize{left + right, top + bottom} : kUnknownFrame;
    size = firstSize(area, frame, settings.fallbackSize);
    SDL_SetWindowSize(window, size.width, size.height);
    if (area.width > 0 && area.height > 0) {
        SDL_SetWindowPosition(window, usable.x + (usable.w - size.width - frame.width) / 2 + (framed ? left : 0),
                              usable.y + (usable.h - size.height - frame.height) / 2 + (framed ? top : frame.height));
    }
    SDL_ShowWindow(window);
#endif
    bool lookFailed = false;
    SDL_Renderer* renderer = makeRenderer(window, settings.renderer, look.get(), world.log(), error, lookFailed);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(world, window, renderer));
    opened->rendererLookFailed_ = lookFailed;
    return opened;
}

SdlWindow::SdlWindow(World& world, SDL_Window* window, SDL_Renderer* renderer)
    : world_(world), window_(window), renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        world_.log().info(vsync_ ? "presenting waits for vsync" : "no vsync: frames are paced by the clock");
    }
    fonts_ = std::make_unique<FontSet>(world_.log(), FontSet::choiceFor(world_));
    drawing_ = std::make_unique<SdlRenderer>(renderer_, world_.assets(), world_.log(), *fonts_);
    // The software renderer draws into the window's own surface, which keeps its pixels after
    // presenting; a graphics card's buffers do not.
    painter_ = std::make_unique<FramePainter>(renderer_, *drawing_,
                                              !accelerated_ && !kPagePaced ? FramePainter::Screen::Kept : FramePainter::Screen::Lost);
    input_ = std::make_unique<SdlInput>();
    // Text input runs only while a text field has the focus, so that the input method does
    // not swallow the game's keys.
    SDL_StopTextInput();
    world_.setDisplay(this);
#ifdef __EMSCRIPTEN__
    world_.setSceneGate(web::sceneDataArrived);
    web::answerQueriesAbout(world_);
#endif
}

SdlWindow::~SdlWindow() {
    world_.setDisplay(nullptr);
    // Textures and fonts go before the renderer that made them.
    painter_.reset();
    drawing_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenSize SdlWindow::outputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlWindow::toggleFullscreen() { setFullscreen(!fullscreen()); }

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::setFullscreen(bool on) {
    if (on != fullscreen()) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::optional<std::string> SdlWindow::saveScreenshot(const std::filesystem::path& file) {
    return eng::sdl::saveScreenshot(world_, file.string(), outputSize());
}

void SdlWindow::preparePictures(std::span<const std::string> pictures) { drawing_->prepare(pictures); }

void SdlWindow::updateTextInput() {
    Object* field = world_.focusedInput();
    if (field == nullptr) {
#ifdef __EMSCRIPTEN__
        pageText_.hide();
#else
        if (typing_) SDL_StopTextInput();
#endif
        typing_ = false;
        return;
    }
    // The input method places its candidate list by the field, wherever the field is drawn:
    // the rectangle follows the window's size and the field's place every frame.
    const Rect pixels = world_.pixelRectOf(*field);
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const ScreenSize out = outputSize();
    const float toWindow = out.width > 0 ? static_cast<float>(windowW) / static_cast<float>(out.width) : 1.0f;
    const SDL_Rect near{static_cast<int>(pixels.x * toWindow), static_cast<int>(pixels.y * toWindow),
                        static_cast<int>(pixels.width * toWindow), static_cast<int>(pixels.height * toWindow)};
#ifdef __EMSCRIPTEN__
    // A phone's keyboard and input method type only into the page's own text box.
    pageText_.follow(*field, near.x, near.y, near.w, near.h);
    typing_ = true;
    return;
#endif
    if (!typing_ || near.x != inputRect_.x || near.y != inputRect_.y || near.w != inputRect_.w || near.h != inputRect_.h) {
        inputRect_ = near;
        SDL_SetTextInputRect(&inputRect_);
    }
    if (!typing_) SDL_StartTextInput();
    typing_ = true;
}

void SdlWindow::run() {
#ifdef __EMSCRIPTEN__
    // The page calls a frame each time the display refreshes; this call never returns, so
    // everything the frames use lives on past it.
    emscripten_set_main_loop_arg([](void* self) { static_cast<void>(static_cast<SdlWindow*>(self)->runFrame()); }, this, 0, 1);
#else
    while (runFrame()) {
    }
#endif
}

bool SdlWindow::runFrame() {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const bool first = framesRun_++ == 0;
    if (first) lastFrameEnd_ = frameStart;
    // The screen size is known before any event or update of the frame uses it.
    auto measure = [&] {
        const ScreenSize out = outputSize();
        int windowW = 1;
        int windowH = 1;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        world_.setScreenSize(out);
        frame_.setScreenSize(out);
        input_->setOutputSize(out);
        input_->setPixelScale(static_cast<float>(out.width) / static_cast<float>(std::max(windowW, 1)),
                              static_cast<float>(out.height) / static_cast<float>(std::max(windowH, 1)));
    };
    measure();
    if (first) world_.buildPendingScenes();
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
        if (screenLost(event)) painter_->forget();
        switch (input_->handle(event, world_)) {
        case WindowAction::Quit:
            running = false;
            break;
        case WindowAction::ToggleFullscreen:
            toggleFullscreen();
            break;
        case WindowAction::ToggleMute:
            world_.music().setMute(!world_.music().mute());
            break;
        case WindowAction::None:
            break;
        }
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
    if (!running) return false;

    FrameInput input = input_->takeFrame();
#ifdef __EMSCRIPTEN__
    pageText_.handOver(world_, input);
#endif
    world_.step(input, deltaTime_, &frame_);
    // A browser's page is shown as drawn in each of its frames; it is always drawn whole there.
    if (kPagePaced) painter_->forget();
    const bool drawn = painter_->paint(frame_);
    if (drawn) {
        const auto& parts = painter_->drawnParts();
        if (parts.empty()) {
            SDL_RenderPresent(renderer_);
        } else {
            // The software renderer presents by copying its whole surface to the window; only
            // the parts drawn again need to go.
            SDL_RenderFlush(renderer_);
            SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
        }
#ifdef __EMSCRIPTEN__
        web::framePresented(world_.sceneName());
#endif
        if (++framesShown_ == 1) world_.log().info("first frame shown: scene '" + world_.sceneName() + "'");
    }
    updateTextInput();

    // Presenting waits for the display only with vsync on real hardware, and not even then
    // while the window is hidden or on some drivers; where frames come back faster than any
    // display refreshes, keep to about 60 a second instead of spinning.
    // A frame not shown did not wait either.
    // In a browser the page's refresh paces the frames, and a wait there would stall the page.
    const bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (!kPagePaced && (!drawn || !vsync_ || !accelerated_ || hidden || averageFrame_ < kFastestDisplayFrame)) {
        const double spent = seconds(SDL_GetPerformanceCounter() - frameStart);
        if (spent < kFrameTarget) SDL_Delay(static_cast<Uint32>((kFrameTarget - spent) * 1000.0));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = seconds(now - lastFrameEnd_);
    averageFrame_ += (measured - averageFrame_) * 0.1;
    deltaTime_ = std::min(measured, kLongestFrame);
    lastFrameEnd_ = now;
    return true;
}

} // namespace eng::sdl
