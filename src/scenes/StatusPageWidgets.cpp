/*
 * Lays out the status sheet on an overlay: captioned single values at the left, three captioned
 * lists beside them and the people met in columns below. Value and list labels are created empty
 * under shared names, and the StatusPage controller is added once they all exist. Closing uses
 * Overlay::destroy, so the sheet is built anew for each opening.
 */
#include "scenes/StatusPageWidgets.h"

#include "daily/StatusPage.h"
#include "platform/World.h"
#include "scenes/OverlayWidgets.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun {

namespace {

constexpr const char* kTitle = "ステータス";
constexpr eng::Vec2 kFrameSize{744, 432};
constexpr eng::Color kCaptionColour{206, 84, 124, 255};
constexpr float kCaptionPoints = 15;
constexpr float kValuePoints = 17;
constexpr float kListPoints = 14;
constexpr float kPeoplePoints = 13;

struct Field {
    const char* caption;
    const char* value;
    float y;
};
// Rows are 28 apart and their boxes 26 high, which leaves 2 between them.
constexpr Field kLeftFields[] = {
    {"名前", kStatusName, 136},
    {"日付", kStatusDate, 108},
    {"体力", kStatusHp, 80},
    {"気力", kStatusMp, 52},
};
constexpr float kCaptionX = -300;  // the left edge at -350
constexpr eng::Vec2 kCaptionSize{100, 26};
constexpr float kValueX = -170;
constexpr eng::Vec2 kValueSize{190, 26};

void caption(eng::World& world, eng::Object& frame, const char* text, eng::Vec3 at) {
    // The object's name includes the caption's text, so two captions with the same text would
    // share a name.
    setup::makeLabel(world, frame, std::string("Caption") + text, text, kCaptionSize, at,
                     {.points = kCaptionPoints, .color = kCaptionColour, .align = eng::TextAlign::Left});
}

// Despite its name, topLeftCentre is the centre of the box: the subjects at y 72 with height 96
// span 24 to 120, just under their caption. Without makeLabel the text is not centred vertically.
void list(eng::World& world, eng::Object& frame, const char* name, eng::Vec2 size, eng::Vec3 topLeftCentre, float points) {
    eng::Object& o = world.create(name, &frame);
    o.add<eng::Label>("", points, setup::kInk);
    o.size = size;
    o.localPosition = topLeftCentre;
}

} // namespace

eng::Object& makeStatusPage(eng::World& world, int sortOrder) {
    eng::Object& frame = makeOverlay(world, kStatusPage, sortOrder, kTitle, &Overlay::destroy, {.frameSize = kFrameSize});
    eng::Object& root = *frame.parent();
    for (const Field& f : kLeftFields) {
        caption(world, frame, f.caption, {kCaptionX, f.y, 0});
        setup::makeLabel(world, frame, f.value, "", kValueSize, {kValueX, f.y, 0}, {.points = kValuePoints, .align = eng::TextAlign::Left});
    }
    caption(world, frame, "成績", {-10, 136, 0});
    list(world, frame, kStatusSubjects, {150, 96}, {40, 72, 0}, kListPoints);
    caption(world, frame, "持ち物", {170, 136, 0});
    list(world, frame, kStatusItems, {200, 40}, {236, 102, 0}, kListPoints);
    caption(world, frame, "必殺技", {170, 70, 0});
    list(world, frame, kStatusMoves, {200, 40}, {236, 36, 0}, kListPoints);

    caption(world, frame, "出会った人", {kCaptionX, 2, 0});
    for (std::size_t c = 0; c < kPeopleColumns; ++c) {
        // Gives -224, 0 and 224 for the first three columns, 10 apart at a width of 214. A fourth
        // would land at 448, outside the frame's half width of 372.
        const float x = -224 + 224 * static_cast<float>(c);
        list(world, frame, (std::string(kStatusPeople) + std::to_string(c)).c_str(), {214, 140}, {x, -82, 0}, kPeoplePoints);
    }
    root.add<StatusPage>();
    return root;
}

} // namespace seishun
