/*
 * Builds the conversation log and the row of small buttons that work with it. makeHistory has to
 * run first, because makeReadingControls takes the HistoryPanel it returns and gives
 * ReadingControls a reference to it. The log's rows, its notice for an empty log and its canvas
 * are created once and left inactive.
 */
#include "scenes/ReadingWidgets.h"

#include "conversation/HistoryPanel.h"
#include "conversation/ReadingControls.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scenes/OverlayWidgets.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun {

namespace {

// The history: a panel over the screen, its rows (the speaker's name in a column of its own) and
// a scroll bar at the right.
constexpr eng::Vec2 kFrameSize{724, 410};
constexpr const char* kTitle = "これまでの会話";
constexpr const char* kEmpty = "まだ読んだ会話はありません";
// The rows' area runs from 138 down to 138 - 272 = -134, so its middle is at 2. The scroll track
// uses that y and the same height; change them together.
constexpr float kRowsTop = 138;
constexpr float kRowsHeight = 272;
constexpr int kRows = 12;  // more than ever fit: the rows are as tall as their lines
constexpr eng::Vec2 kSpeakerSize{124, 22};
// Column positions are centres: the speaker spans -324 to -200 and the text -194 to 282, which
// leaves a gap of 6 between them and keeps both clear of the track, whose left edge is at 312.
constexpr float kSpeakerX = -262;
constexpr float kTextWidth = 476;
constexpr float kTextX = 44;
constexpr float kRowPoints = 16;
constexpr float kSpeakerPoints = 15;
constexpr eng::Color kSpeakerColour{206, 84, 124, 255};
constexpr eng::Color kTextColour{58, 44, 60, 255};
constexpr eng::Vec3 kTrackPosition{316, 2, 0};
constexpr eng::Vec2 kTrackSize{8, kRowsHeight};
constexpr eng::Color kTrackColour{252, 226, 234, 255};
constexpr eng::Color kThumbColour{242, 138, 170, 255};

// The controls sit in a row in the lower right corner of the message window.
constexpr float kControlsY = -208;
constexpr float kControlHeight = 24;
constexpr float kControlPoints = 13;
struct Control {
    const char* name;
    const char* caption;
    float x;
    float width;
    eng::Key key;
};
// Each x is a centre, so a new width means moving the neighbours too: 152 with width 56 ends at
// 180, and 219 with width 66 starts at 186. The same gap of 6 holds along the whole row.
constexpr Control kControls[] = {
    {kHistoryButton, "ログ", 152, 56, eng::Key::PageUp},
    {kAutoButton, "オート", 219, 66, eng::Key::A},
    {kSkipButton, "スキップ", 294, 72, eng::Key::None},
    {kReadingHelpButton, "？", 354, 36, eng::Key::None},
};

eng::Object& makeFill(eng::World& world, eng::Object& parent, std::string name, eng::Vec2 size, eng::Vec3 position, eng::Color colour) {
    eng::Object& o = world.create(std::move(name), &parent);
    o.add<eng::Image>().fill = colour;
    o.size = size;
    o.localPosition = position;
    return o;
}

void makeRow(eng::World& world, eng::Object& rows, int index) {
    eng::Object& row = world.create(std::string(kHistoryRow) + std::to_string(index), &rows);
    row.size = {kTextWidth + kSpeakerSize.x, kSpeakerSize.y};
    setup::makeLabel(world, row, kHistorySpeaker, "", kSpeakerSize, {kSpeakerX, 0, 0},
                     {.points = kSpeakerPoints, .color = kSpeakerColour, .align = eng::TextAlign::Right});
    // Not made with makeLabel, which would centre the text vertically in its box.
    eng::Object& text = world.create(kHistoryText, &row);
    text.add<eng::Label>("", kRowPoints, kTextColour);
    text.size = {kTextWidth, kSpeakerSize.y};
    text.localPosition = {kTextX, 0, 0};
    row.setActive(false);
}

} // namespace

HistoryPanel& makeHistory(eng::World& world, int sortOrder) {
    eng::Object& canvas = world.create(kHistory);
    // The panel is given the same constants that makeRow builds with, so the layout it works from
    // matches the rows' real width, point size and height.
    auto& history = canvas.add<HistoryPanel>(HistoryPanel::Layout{.top = kRowsTop,
                                                                  .height = kRowsHeight,
                                                                  .textWidth = kTextWidth,
                                                                  .points = kRowPoints,
                                                                  .speakerHeight = kSpeakerSize.y});
    // Closing only hides it: the panel is opened again and again in one conversation.
    eng::Object& frame = makeOverlayOn(
        world, canvas, kHistory, sortOrder, kTitle,
        [](eng::Object& panel) {
            // The HistoryPanel sits on the same canvas as the Overlay, so it is fetched from the
            // object passed in and the lambda needs no capture.
            if (auto* h = panel.get<HistoryPanel>()) h->close();
        },
        {.frameSize = kFrameSize});
    setup::makeLabel(world, frame, kHistoryEmpty, kEmpty, {kTextWidth, 40}, {0, 20, 0}, {.points = kRowPoints, .color = kTextColour})
        .setActive(false);
    eng::Object& rows = world.create(kHistoryRows, &frame);
    for (int i = 0; i < kRows; ++i) makeRow(world, rows, i);
    makeFill(world, frame, kHistoryTrack, kTrackSize, kTrackPosition, kTrackColour);
    makeFill(world, frame, kHistoryThumb, {kTrackSize.x, 40}, kTrackPosition, kThumbColour);
    canvas.setActive(false);
    return history;
}

void makeReadingControls(eng::World& world, eng::Object& messageCanvas, HistoryPanel& history) {
    eng::Object& controls = world.create(kReadingControls, &messageCanvas);
    auto& reading = controls.add<ReadingControls>(eng::refTo(history));
    for (const Control& c : kControls) {
        eng::Object& face = setup::makeButtonFace(world, controls, c.name, c.caption, {c.width, kControlHeight}, {c.x, kControlsY, 0}, kControlPoints,
                                                  "UI/Chip");
        // One handler serves the whole row: Press gets the pressed face, which bears the name from
        // the table. The controller is looked up at each press, and nothing happens if it has
        // gone.
        auto& button = face.add<eng::Button>([panel = eng::refTo(reading)](eng::Object& pressed) {
            if (ReadingControls* r = panel.get()) r->Press(pressed);
        });
        // Entries with Key::None keep the button's default keys.
        if (c.key != eng::Key::None) button.keys = {c.key};
    }
}

} // namespace seishun
