#include "platform/sdl/FramePainter.h"

#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// Changed parts closer than this are drawn as one.
constexpr int kJoinGap = 16;
// More separate parts than this are drawn as the one rectangle around them all.
constexpr std::size_t kMostParts = 8;
// Past this share of the screen (in tenths), drawing the frame whole is as cheap and needs no
// clipping; the parts never overlap, so below it they draw fewer pixels.
constexpr long long kWholeTenths = 9;

// Whole pixels around a call's rectangle, one more on each side for the rounding of where
// pictures land.
SDL_Rect pixelsAround(const PixelRect& r) {
    if (!(r.width > 0) || !(r.height > 0)) return {0, 0, 0, 0};
    const int left = static_cast<int>(std::floor(r.x)) - 1;
    const int top = static_cast<int>(std::floor(r.y)) - 1;
    const int right = static_cast<int>(std::ceil(r.x + r.width)) + 1;
    const int bottom = static_cast<int>(std::ceil(r.y + r.height)) + 1;
    return {left, top, right - left, bottom - top};
}

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w + kJoinGap && b.x <= a.x + a.w + kJoinGap && a.y <= b.y + b.h + kJoinGap && b.y <= a.y + a.h + kJoinGap;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

} // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, SdlRenderer& drawing, Screen screen)
    : renderer_(renderer), drawing_(drawing), screen_(screen) {}

bool FramePainter::paint(const DrawList& frame) {
    if (known_ && frame == last_) {
        ++counts_.unchanged;
        return false;
    }
    drawnParts_.clear();
    const ScreenSize size = frame.screenSize();
    whole_ = {0, 0, size.width, size.height};
    if (screen_ == Screen::Lost) {
        paintWhole(frame);
        known_ = true;
        last_.assign(frame);
        return true;
    }
    measure(frame);
    changes_.clear();
    const bool comparable = known_ && frame.screenSize() == last_.screenSize();
    if (comparable) findChanges(frame);
    long long changed = 0;
    for (const SDL_Rect& part : changes_) changed += area(part);
    if (!comparable || changed * 10 >= area(whole_) * kWholeTenths) {
        paintWhole(frame);
    } else {
        drawing_.beginFrame();
        for (const SDL_Rect& part : changes_) paintPart(frame, part);
        SDL_RenderSetClipRect(renderer_, nullptr);
        for (const DrawCall& call : frame.calls()) {
            if (call.kind == DrawCall::Kind::Picture) drawing_.keep(call.text, call.rect, call.flipX);
        }
        ++counts_.parts;
        counts_.partPixels += changed;
        drawnParts_ = changes_;
    }
    known_ = true;
    last_.assign(frame);
    std::swap(lastBounds_, bounds_);
    return true;
}

void FramePainter::paintWhole(const DrawList& frame) {
    frame.replay(drawing_);
    ++counts_.whole;
}

void FramePainter::measure(const DrawList& frame) {
    bounds_.clear();
    for (const DrawCall& call : frame.calls()) {
        PixelRect area;
        switch (call.kind) {
        case DrawCall::Kind::Clear:
            area = {0, 0, static_cast<float>(whole_.w), static_cast<float>(whole_.h)};
            break;
        case DrawCall::Kind::Fill:
            if (call.colour.a > 0) area = call.rect;
            break;
        case DrawCall::Kind::Picture:
            if (call.colour.a > 0 && !call.text.empty()) area = call.rect;
            break;
        case DrawCall::Kind::Text:
            area = drawing_.textExtent(call.text, call.rect, call.pixelSize, call.colour, call.align, call.verticalCenter,
                                       call.outline);
            break;
        case DrawCall::Kind::FieldLine:
            area = SdlRenderer::fieldLineExtent(call.rect);
            break;
        }
        SDL_Rect pixels = pixelsAround(area);
        if (!empty(pixels) && SDL_IntersectRect(&pixels, &whole_, &pixels) == SDL_FALSE) pixels = {0, 0, 0, 0};
        bounds_.push_back(pixels);
    }
}

void FramePainter::findChanges(const DrawList& frame) {
    const auto now = frame.calls();
    const auto before = last_.calls();
    // The same calls at the start and at the end of both frames; in between, calls that differ
    // at the same place change what they cover, and where the two frames have different
    // numbers of calls in between, everything there does.
    std::size_t head = 0;
    while (head < now.size() && head < before.size() && now[head] == before[head]) ++head;
    std::size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t nowEnd = now.size() - tail;
    const std::size_t beforeEnd = before.size() - tail;
    if (nowEnd - head == beforeEnd - head) {
        for (std::size_t i = head; i < nowEnd; ++i) {
            if (now[i] == before[i]) continue;
            addChange(bounds_[i]);
            addChange(lastBounds_[i]);
        }
    } else {
        for (std::size_t i = head; i < nowEnd; ++i) addChange(bounds_[i]);
        for (std::size_t i = head; i < beforeEnd; ++i) addChange(lastBounds_[i]);
    }
}

void FramePainter::addChange(const SDL_Rect& area) {
    if (empty(area)) return;
    SDL_Rect part = area;
    // Joined with every part it comes near, again until none is left near it.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = changes_.begin(); it != changes_.end(); ++it) {
            if (!near(*it, part)) continue;
            part = around(*it, part);
            changes_.erase(it);
            joined = true;
            break;
        }
    }
    changes_.push_back(part);
    if (changes_.size() > kMostParts) {
        SDL_Rect all = changes_.front();
        for (const SDL_Rect& r : changes_) all = around(all, r);
        changes_.assign(1, all);
    }
}

void FramePainter::paintPart(const DrawList& frame, const SDL_Rect& part) {
    SDL_RenderSetClipRect(renderer_, &part);
    const auto calls = frame.calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (SDL_HasIntersection(&bounds_[i], &part) == SDL_FALSE) continue;
        const DrawCall& call = calls[i];
        if (call.kind == DrawCall::Kind::Clear) {
            // A clear covers the whole screen whatever the clip: the part is filled instead.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
            SDL_RenderFillRect(renderer_, &part);
            continue;
        }
        call.replay(drawing_);
    }
}

} // namespace eng::sdl
