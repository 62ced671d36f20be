/*
 * Drives a label with one link by simulated taps and checks which addresses are opened. LinkScreen
 * builds camera, canvas and label and runs a frame; tapAt then sends a press and a release through
 * the backend, and the opened links are read from the test world. The cases cover where the tap
 * lands, a label that was moved and scaled, and targets that are not web addresses.
 */
#include "collection/HyperlinkUI.h"
#include "collection/SceneView.h"
#include "platform/widgets/LinkLabel.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestWorld;

// A 400 x 100 label at the centre: "これは" fills x -200..-140 of the first line (20 points a
// character, lines 26 high from y = 50 down), the link "リンク" -140..-80, then "です".
struct LinkScreen {
    TestWorld t;
    eng::Object* label = nullptr;

    explicit LinkScreen(const std::string& target) {
        t.world->setScreenSize({1920, 1080});
        seishun::makeSceneCamera(*t.world);
        auto& canvas = seishun::makeCanvas(*t.world, "Canvas");
        label = &t.world->create("Credits", &canvas);
        label->size = {400, 100};
        auto& links = label->add<eng::LinkLabel>();
        links.text = "これは<link=\"" + target + "\">リンク</link>です";
        links.fontSize = 20;
        label->add<seishun::HyperlinkUI>();
        t.step();
    }

    // Press and release fall in separate frames and may lie at different points, which is what
    // lets a test slide off the link or onto it. Positions are reference points from the centre of
    // the view, y upwards.
    void tapAt(eng::Vec2 down, eng::Vec2 up) {
        t.backend->setPointer(down);
        t.backend->pointerDown();
        t.step();
        t.backend->setPointer(up);
        t.backend->pointerUp();
        t.step();
    }
};

TEST(HyperlinkUI, OpensTheLinkUnderATapAndNothingElsewhere) {
    struct Row {
        const char* what;
        eng::Vec2 down;
        eng::Vec2 up;
        bool opens;
    };
    // The first line runs from y = 50 down to 24, so 37 is its middle, and -110 is the middle of
    // the link. At y = -30 the tap is still inside the label, which reaches down to -50; x = 300
    // is past its right edge at 200.
    const Row rows[] = {
        {"on the link", {-110, 37}, {-110, 37}, true},
        {"on plain text of the label", {-180, 37}, {-180, 37}, false},
        {"inside the label below the text", {-110, -30}, {-110, -30}, false},
        {"outside the label", {300, 0}, {300, 0}, false},
        {"pressed on the link, released outside the label", {-110, 37}, {300, 0}, false},
        {"pressed outside, released on the link", {300, 0}, {-110, 37}, false},
    };
    for (const Row& row : rows) {
        LinkScreen screen("https://example.com/seishun");
        screen.tapAt(row.down, row.up);
        if (row.opens) {
            EXPECT_EQ(screen.t.links.opened, std::vector<std::string>{"https://example.com/seishun"}) << row.what;
        } else {
            EXPECT_TRUE(screen.t.links.opened.empty()) << row.what;
        }
    }
}

TEST(HyperlinkUI, FollowsTheLabelWhenItIsMovedAndScaled) {
    LinkScreen screen("https://example.com/");
    screen.label->localPosition = {100, -50, 0};
    // The link now covers x -180 to -60 and y 50 down to -2.
    screen.label->localScale = {2, 2, 1};
    // The link's centre (-110, 37) in label units is now at (100 - 220, -50 + 74).
    screen.tapAt({-120, 24}, {-120, 24});
    EXPECT_EQ(screen.t.links.opened.size(), 1U);
}

TEST(HyperlinkUI, ALinkThatIsNotWebOpensNothing) {
    for (const char* target : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@example.com"}) {
        LinkScreen screen(target);
        screen.tapAt({-110, 37}, {-110, 37});
        EXPECT_TRUE(screen.t.links.opened.empty()) << target;
        // The log line proves that the tap did reach the link and was turned down; an empty list
        // alone could also mean a missed tap.
        EXPECT_TRUE(screen.t.log.contains("link not opened")) << target;
    }
}

} // namespace
