/*
 * Records a frame's drawing calls as values, which can then be compared with another frame, copied
 * or replayed on a real renderer. clear() begins a frame by resetting the count, and each drawing
 * method fills the slot that next() hands out. Slots past count_ are leftovers from longer frames,
 * so readers must go through calls().
 */
#include "platform/DrawList.h"

#include <algorithm>

namespace eng {

void DrawCall::replay(Renderer& to) const {
    switch (kind) {
    case Kind::Clear: to.clear(colour); return;
    case Kind::Fill: to.fillRect(rect, colour); return;
    case Kind::Picture: to.drawPicture(text, rect, flipX, colour); return;
    case Kind::Text: to.drawText(text, rect, pixelSize, colour, align, verticalCenter, outline); return;
    case Kind::FieldLine:
        // text and colour serve several kinds; here text is what was typed, while for a picture it
        // is the name.
        to.drawFieldLine({.typed = text, .composing = composing, .caret = caret}, rect, pixelSize, smallestPixelSize, colour);
        return;
    }
}

// Every field is reset because a reused slot holds an older call, and a leftover value would make
// equal frames compare as different. Clearing the strings lets their storage be reused. The
// reference holds only until the following next(), which may grow the vector.
DrawCall& DrawList::next(DrawCall::Kind kind) {
    if (count_ == calls_.size()) calls_.emplace_back();
    DrawCall& call = calls_[count_++];
    call.kind = kind;
    call.rect = {};
    call.colour = {};
    call.text.clear();
    call.composing.clear();
    call.pixelSize = 0;
    call.smallestPixelSize = 0;
    call.align = TextAlign::Left;
    call.flipX = false;
    call.verticalCenter = false;
    call.outline = false;
    call.caret = false;
    return call;
}

void DrawList::clear(Color colour) {
    // Slots stay allocated: after a frame of 50 calls, one of 30 uses the first 30 and leaves 20
    // idle.
    count_ = 0;
    next(DrawCall::Kind::Clear).colour = colour;
}

void DrawList::fillRect(const PixelRect& rect, Color colour) {
    DrawCall& call = next(DrawCall::Kind::Fill);
    call.rect = rect;
    call.colour = colour;
}

void DrawList::drawPicture(const std::string& picture, const PixelRect& rect, bool flipX, Color tint) {
    DrawCall& call = next(DrawCall::Kind::Picture);
    call.text = picture;
    call.rect = rect;
    call.flipX = flipX;
    call.colour = tint;
}

void DrawList::drawText(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                        bool verticalCenter, bool outline) {
    DrawCall& call = next(DrawCall::Kind::Text);
    call.text = utf8;
    call.rect = box;
    call.pixelSize = pixelSize;
    call.colour = colour;
    call.align = align;
    call.verticalCenter = verticalCenter;
    call.outline = outline;
}

void DrawList::drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                             Color colour) {
    DrawCall& call = next(DrawCall::Kind::FieldLine);
    call.text = line.typed;
    call.composing = line.composing;
    call.caret = line.caret;
    call.rect = box;
    call.pixelSize = pixelSize;
    call.smallestPixelSize = smallestPixelSize;
    call.colour = colour;
}

void DrawList::assign(const DrawList& other) {
    size_ = other.size_;
    // Storage only grows here; a shorter frame just lowers count_.
    if (calls_.size() < other.count_) calls_.resize(other.count_);
    std::copy_n(other.calls_.begin(), static_cast<std::ptrdiff_t>(other.count_), calls_.begin());
    count_ = other.count_;
}

void DrawList::replay(Renderer& to) const {
    for (const DrawCall& call : calls()) call.replay(to);
}

bool operator==(const DrawList& a, const DrawList& b) {
    const auto x = a.calls();
    const auto y = b.calls();
    // The four-iterator form also compares the lengths, so a frame that merely begins like the
    // other is not equal.
    return a.size_ == b.size_ && std::equal(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace eng
