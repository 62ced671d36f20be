/*
 * Shows the backlog as a scrollable column of rows, keeping only a view position over it. update()
 * turns wheel, keys and drags into scroll(), which clamps first_ and calls show(); show() fills
 * the existing row objects from that line down, records in shown_ how many fit, and ends by
 * placing the scroll thumb. open() sets the view to the latest lines before anything is drawn. Row
 * heights are estimated from character counts, and the same estimate serves both the layout and
 * the scroll limit, so a change to it moves both together.
 */
#include "conversation/HistoryPanel.h"

#include "flow/Backlog.h"
#include "flow/StatusBox.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace seishun {

namespace {

constexpr float kLineSpacing = 1.3f;  // as the renderer sets lines apart
constexpr int kPage = 4;              // lines a page key moves

// Characters of a wider script take a whole letter's width, ASCII half of one.
float widthInLetters(std::string_view text) {
    float width = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Must be at least 1, or the loop would not advance.
        const std::size_t bytes = eng::text::characterLength(text, at);
        width += bytes == 1 ? 0.5f : 1.0f;
        at += bytes;
    }
    return width;
}

} // namespace

// Each piece between line breaks takes at least one line, so empty text gives 1. At 20 characters
// to a line, 40 ASCII letters are 20 wide, and 20 / 19 rounds up to 2 lines.
int HistoryPanel::linesFor(std::string_view text, float charactersPerLine) {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A little room for the characters that line breaking moves down with their neighbours.
        lines += std::max(1, static_cast<int>(std::ceil(widthInLetters(piece) / std::max(charactersPerLine - 1, 1.0f))));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

float HistoryPanel::rowHeight(std::string_view text) const {
    const float lineHeight = layout_.points * kLineSpacing;
    return static_cast<float>(linesFor(text, layout_.textWidth / layout_.points)) * lineHeight;
}

eng::Object& HistoryPanel::frame() const { return object().requireChild(kHistoryFrame); }

bool HistoryPanel::isOpen() const { return object().activeSelf(); }

void HistoryPanel::open() {
    object().setActive(true);
    openedFrame_ = world().frame();
    // A press still held from before the opening is no drag; one starts only with a new press seen
    // by update().
    dragging_ = false;
    first_ = lastFirst();
    show();
}

void HistoryPanel::close() {
    dragging_ = false;
    object().setActive(false);
}

// Counts back from the latest line while whole rows fit. With a height of 300, rows of 100 and a
// gap of 10 it uses 100, then 210, and stops before 320, so two rows show. The latest line is
// taken even when taller than the panel; an empty backlog gives 0.
std::size_t HistoryPanel::lastFirst() const {
    const auto& lines = backlog(world()).lines();
    float used = 0;
    std::size_t first = lines.size();
    while (first > 0) {
        const float needed = rowHeight(lines[first - 1].text) + (first < lines.size() ? layout_.rowGap : 0);
        if (used + needed > layout_.height && first < lines.size()) break;
        used += needed;
        --first;
    }
    return first;
}

void HistoryPanel::scroll(int lines) {
    const auto last = static_cast<long long>(lastFirst());
    const long long target = std::clamp(static_cast<long long>(first_) + lines, 0LL, last);
    if (static_cast<std::size_t>(target) == first_) return;
    first_ = static_cast<std::size_t>(target);
    show();
}

// Reuses the children of HistoryRows and creates none, so there must be enough of them to fill the
// height with the shortest rows.
void HistoryPanel::show() {
    const auto& lines = backlog(world()).lines();
    eng::Object& rows = frame().requireChild(kHistoryRows);
    float y = layout_.top;
    shown_ = 0;
    // Rows from the first line shown, as long as they fit; the first always shows.
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        eng::Object& row = *rows.childAt(i);
        const std::size_t index = first_ + i;
        const float height = index < lines.size() ? rowHeight(lines[index].text) : 0;
        // layout_.top - y is the height already used, gaps included.
        const bool fits = index < lines.size() && (shown_ == 0 || layout_.top - y + height <= layout_.height);
        if (!fits) {
            // Rows left from a fuller view must be hidden, or their old text would stay on screen.
            for (std::size_t rest = i; rest < rows.childCount(); ++rest) rows.childAt(rest)->setActive(false);
            break;
        }
        row.setActive(true);
        row.size.y = height;
        // y is the row's top edge while positions are centres: y at 200 and a height of 100 put
        // the row at 150, and a gap of 10 starts the next at 90.
        row.localPosition.y = y - height / 2;
        eng::Object& text = row.requireChild(kHistoryText);
        text.size.y = height;
        text.require<eng::Label>().text = lines[index].text;
        eng::Object& speaker = row.requireChild(kHistorySpeaker);
        speaker.require<eng::Label>().text = lines[index].speaker;
        speaker.localPosition.y = height / 2 - layout_.speakerHeight / 2;
        y -= height + layout_.rowGap;
        ++shown_;
    }
    if (eng::Object* empty = frame().child(kHistoryEmpty)) empty->setActive(lines.empty());
    placeThumb();
}

void HistoryPanel::placeThumb() {
    eng::Object* track = frame().child(kHistoryTrack);
    eng::Object* thumb = frame().child(kHistoryThumb);
    if (track == nullptr || thumb == nullptr) return;
    const std::size_t total = backlog(world()).lines().size();
    const bool scrolls = total > shown_;
    track->setActive(scrolls);
    thumb->setActive(scrolls);
    if (!scrolls) return;
    const float share = static_cast<float>(shown_) / static_cast<float>(total);
    thumb->size.y = std::max(track->size.y * share, 16.0f);
    // At least 1, because the next line divides by it.
    const std::size_t last = std::max<std::size_t>(lastFirst(), 1);
    const float along = static_cast<float>(std::min(first_, last)) / static_cast<float>(last);
    const float travel = track->size.y - thumb->size.y;
    thumb->localPosition.x = track->localPosition.x;
    // With a track of 200 and 5 of 20 lines shown, the thumb is 50 and travels 150, from the
    // track's top at the first line to its bottom at the last position.
    thumb->localPosition.y = track->localPosition.y + track->size.y / 2 - thumb->size.y / 2 - travel * along;
}

void HistoryPanel::update() {
    // The input that opened the panel (a wheel step, a key) is not also a scroll.
    if (world().frame() == openedFrame_) return;
    const auto& pointer = world().pointer();
    if (pointer.wheel != 0) scroll(pointer.wheel > 0 ? -1 : 1);
    for (const eng::Key key : world().unclaimedKeys()) {
        switch (key) {
        case eng::Key::Up:
            scroll(-1);
            break;
        case eng::Key::Down:
            scroll(1);
            break;
        case eng::Key::PageUp:
            scroll(-kPage);
            break;
        case eng::Key::PageDown:
            scroll(kPage);
            break;
        case eng::Key::Home:
            scroll(-static_cast<int>(first_));
            break;
        case eng::Key::End:
            // May overshoot the end; scroll() clamps it.
            scroll(static_cast<int>(lastFirst()));
            break;
        default:
            break;
        }
    }
    // Dragging the text up shows later lines, as on a phone.
    if (pointer.down) {
        dragging_ = true;
        dragStartY_ = pointer.position.y;
        dragStartFirst_ = first_;
    }
    if (dragging_ && pointer.held) {
        // Whole steps only: with a dragStep of 36, 80 units up give 2.
        const int steps = static_cast<int>((pointer.position.y - dragStartY_) / layout_.dragStep);
        scroll(static_cast<int>(dragStartFirst_) + steps - static_cast<int>(first_));
    }
    if (!pointer.held) dragging_ = false;
}

} // namespace seishun
