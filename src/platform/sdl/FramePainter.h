#pragma once

#include "platform/DrawList.h"

#include <SDL2/SDL_rect.h>

#include <vector>

struct SDL_Renderer;

namespace eng::sdl {

class SdlRenderer;

// Puts recorded frames on a screen. A frame equal to the last one put there is not drawn at
// all. Where the screen keeps its pixels from one frame to the next (the software renderer's
// window surface, a surface in memory), only the parts that differ from the last frame are
// drawn again, each with every call that touches it and clipped to it, which gives the same
// pixels as drawing the whole frame; elsewhere (a graphics card's buffers are gone after
// presenting) a changed frame is drawn whole.
class FramePainter {
public:
    enum class Screen { Kept, Lost };
    struct Counts {
        long long unchanged = 0;  // frames not drawn
        long long whole = 0;      // frames drawn whole
        long long parts = 0;      // frames of which only the changed parts were drawn
        long long partPixels = 0; // pixels those parts covered
    };

    FramePainter(SDL_Renderer* renderer, SdlRenderer& drawing, Screen screen);

    // Draws the frame, or what of it changed; false when nothing was drawn (and there is
    // nothing new to present).
    [[nodiscard]] bool paint(const DrawList& frame);
    // The screen's pixels are no longer the last frame's (a new size, an exposed window, a lost
    // device): the next frame is drawn whole.
    void forget() { known_ = false; }

    [[nodiscard]] const Counts& counts() const { return counts_; }
    // The rectangles the last frame drawn was drawn in; empty when it was drawn whole. A window
    // surface need only show these again.
    [[nodiscard]] const std::vector<SDL_Rect>& drawnParts() const { return drawnParts_; }

private:
    void paintWhole(const DrawList& frame);
    // Fills `bounds_` with the rectangle each call of the frame may touch.
    void measure(const DrawList& frame);
    // The parts of the screen where the frame differs from the last one.
    void findChanges(const DrawList& frame);
    void addChange(const SDL_Rect& area);
    void paintPart(const DrawList& frame, const SDL_Rect& part);

    SDL_Renderer* renderer_;
    SdlRenderer& drawing_;
    Screen screen_;
    bool known_ = false;  // the screen shows `last_`
    DrawList last_;
    std::vector<SDL_Rect> lastBounds_;
    std::vector<SDL_Rect> bounds_;
    std::vector<SDL_Rect> changes_;  // the parts to draw again
    std::vector<SDL_Rect> drawnParts_;
    SDL_Rect whole_{};
    Counts counts_;
};

} // namespace eng::sdl
