#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <cstddef>
#include <string_view>

namespace eng {
class Object;
}

namespace seishun {

inline constexpr const char* kHistory = "History";              // the panel, hidden until opened
// Its parts: a backdrop that closes it when tapped, the frame (which takes taps, so that they do
// not reach the backdrop) with the rows, the scroll bar and the close control.
inline constexpr const char* kHistoryBackdrop = "HistoryBackdrop";
inline constexpr const char* kHistoryFrame = "HistoryFrame";
inline constexpr const char* kHistoryEmpty = "HistoryEmpty";  // in the frame: shown while there is no line
inline constexpr const char* kHistoryRows = "HistoryRows";    // in the frame: "HistoryRow0", "HistoryRow1"...
inline constexpr const char* kHistoryRow = "HistoryRow";
inline constexpr const char* kHistorySpeaker = "HistorySpeaker";  // children of a row
inline constexpr const char* kHistoryText = "HistoryText";
inline constexpr const char* kHistoryTrack = "HistoryTrack";  // in the frame: the scroll bar
inline constexpr const char* kHistoryThumb = "HistoryThumb";
inline constexpr const char* kHistoryClose = "HistoryClose";  // in the frame: the close control (Escape)

// The history of the lines read in this sitting (the status box's Backlog), oldest at the top,
// opening on the latest. The wheel, a drag and the keys (Up, Down, Page Up, Page Down, Home,
// End) scroll it a line at a time or a page at a time; a tap outside its frame or Escape closes
// it. It only shows: opening, reading and closing it never touch the conversation.
//
// The panel's rows are laid out from the first line shown downwards, as many as fit, each as
// tall as its text needs at the rows' letter size.
class HistoryPanel final : public eng::Component {
public:
    struct Layout {
        float top = 0;            // where the first row's top edge lies in the rows' parent
        float height = 0;         // the height the rows may fill
        float textWidth = 0;      // the width a row's text wraps at
        float points = 16;        // the letters of a row's text
        float speakerHeight = 22;  // the speaker's name stands at the top of its row
        float rowGap = 10;        // between rows
        float dragStep = 36;      // how far a drag goes for one line
    };
    explicit HistoryPanel(Layout layout) : layout_(layout) {}

    void update() override;

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;

    // Moves the view by that many lines (negative: older), within the lines there are.
    void scroll(int lines);
    // The backlog index of the first line shown, and how many are shown.
    [[nodiscard]] std::size_t first() const { return first_; }
    [[nodiscard]] std::size_t shown() const { return shown_; }

    // The lines a text takes at that many characters to a line (a half-width character counts
    // half), each "\n" starting a line.
    [[nodiscard]] static int linesFor(std::string_view text, float charactersPerLine);

private:
    void show();
    [[nodiscard]] eng::Object& frame() const;
    [[nodiscard]] std::size_t lastFirst() const;  // the first line shown when the view is at the end
    [[nodiscard]] float rowHeight(std::string_view text) const;
    void placeThumb();

    Layout layout_;
    std::size_t first_ = 0;
    std::size_t shown_ = 0;
    long long openedFrame_ = -1;
    bool dragging_ = false;
    float dragStartY_ = 0;
    std::size_t dragStartFirst_ = 0;
};

} // namespace seishun
