// Buttons and toggles: a press is a pointer going down and coming up inside the same active
// button, the topmost one where they overlap.
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TestWorld;

// A canvas with a wide button "Back" (x -100..100) and a small "Front" (x 50..100) drawn over it.
class PressTest : public testing::Test {
protected:
    // Both rectangles are centred on their positions: "Front" at x 75 with width 50 spans 75 ± 25,
    // so 50..100, and both reach y -50..50. The point (75, 0) therefore lies inside both buttons,
    // which is what the overlap tests rely on. "Front" lies on top because it is made second.
    PressTest() {
        auto& canvas = world().create("Canvas");
        canvas.add<eng::Canvas>();
        canvas.size = {800, 450};
        addButton("Back", canvas, {0, 0}, {200, 100});
        addButton("Front", canvas, {75, 0}, {50, 100});
    }
    eng::World& world() { return *tw.world; }
    // The position counts from the parent. The click handler only appends the object's name to
    // `presses`, so a test reads which buttons fired, and in which order, from that one list.
    eng::Object& addButton(const std::string& name, eng::Object& parent, eng::Vec2 at, eng::Vec2 size) {
        auto& o = world().create(name, &parent);
        o.localPosition = {at.x, at.y, 0};
        o.size = size;
        o.add<eng::Button>([this](eng::Object& pressed) { presses.push_back(pressed.name()); });
        return o;
    }
    void pointer(float x, float y) { tw.backend->setPointer({x, y}); }
    // Position and press are both set before the single step, so the world meets them in the same
    // frame. Going down and coming up thus fall in two separate frames.
    void down(float x, float y) {
        pointer(x, y);
        tw.backend->pointerDown();
        tw.step();
    }
    // The pointer jumps to the release point in the very frame it is let go, with no frame of
    // dragging between.
    void up(float x, float y) {
        pointer(x, y);
        tw.backend->pointerUp();
        tw.step();
    }

    TestWorld tw;
    std::vector<std::string> presses;
};

// `pressed` holds the names expected in `presses` after the release; an empty list means the
// gesture must press nothing.
struct PressCase {
    const char* name;
    eng::Vec2 down;
    eng::Vec2 up;
    std::vector<std::string> pressed;
};

class PressRule : public PressTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PressRule, PressesOnlyWhenDownAndUpAreInsideTheSameButton) {
    down(GetParam().down.x, GetParam().down.y);
    EXPECT_TRUE(presses.empty());  // going down alone presses nothing
    up(GetParam().up.x, GetParam().up.y);
    EXPECT_EQ(presses, GetParam().pressed);
}

// "FromBackToFront" ends at (75, 0), which is inside "Back" too, yet nothing is pressed, because
// only the topmost button at the release point counts. "OnTheEdge" takes the corner of "Back",
// half of 200 x 100 from its centre, and shows that the border belongs to the button; half a unit
// further left misses.
INSTANTIATE_TEST_SUITE_P(
    Taps, PressRule,
    testing::Values(PressCase{"InsideBack", {-50, 0}, {-50, 0}, {"Back"}},
                    PressCase{"MovedWithinBack", {-50, 0}, {-90, 40}, {"Back"}},
                    PressCase{"FrontIsTopmost", {75, 0}, {75, 0}, {"Front"}},
                    PressCase{"FromBackToFront", {-50, 0}, {75, 0}, {}},
                    PressCase{"FromFrontToBack", {75, 0}, {-50, 0}, {}},
                    PressCase{"ReleasedOutside", {-50, 0}, {300, 0}, {}},
                    PressCase{"PressedOutside", {300, 0}, {-50, 0}, {}},
                    PressCase{"OnTheEdge", {-100, 50}, {-100, 50}, {"Back"}},
                    PressCase{"JustBeyondTheEdge", {-100.5f, 0}, {-100.5f, 0}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// "Front" would win at this point if shown. Hidden, it neither takes the press nor blocks it.
TEST_F(PressTest, InactiveButtonsAreNotHitAndTheOneBelowIs) {
    world().find("Front")->setActive(false);
    down(75, 0);
    up(75, 0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Back"}));
}

TEST_F(PressTest, AButtonThatAppearsUnderThePointerIsNotPressedByThatTap) {
    // Pressing "Back" opens a menu whose button lies right under the finger.
    auto& menu = addButton("Menu", *world().find("Canvas"), {-50, 0}, {60, 60});
    // The menu spans x -80..-20 and y -30..30 over "Back" and is made last, so it must be hidden
    // here or it would take the first tap itself.
    menu.setActive(false);
    // This replaces the handler that `addButton` installed, so it has to note the name in
    // `presses` itself.
    world().find("Back")->require<eng::Button>().onClick = [&](eng::Object& pressed) {
        presses.push_back(pressed.name());
        menu.setActive(true);
    };
    // The menu becomes active while this tap's release is being handled. It must not get the same
    // release; only the second tap, with its own down and up, reaches it.
    down(-50, 0);
    up(-50, 0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Back"}));
    down(-50, 0);
    up(-50, 0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Back", "Menu"}));
}

// With "Front" hidden the release lands on "Back", which never had the pointer go down on it, so
// neither of them is pressed.
TEST_F(PressTest, AButtonHiddenBetweenDownAndUpIsNotPressed) {
    down(75, 0);
    world().find("Front")->setActive(false);
    up(75, 0);
    EXPECT_TRUE(presses.empty());
}

// Six taps at one point give five names: the fifth finds no usable button and adds nothing. The
// taps share one world, so a hit order remembered from an earlier tap would show up as a wrong
// name.
TEST_F(PressTest, TapsFollowWhatChangedSinceTheLastTap) {
    auto tap = [this](float x, float y) {
        down(x, y);
        up(x, y);
    };
    auto& canvas = *world().find("Canvas");
    tap(75, 0);
    addButton("Newer", canvas, {75, 0}, {20, 20});  // the last made is drawn on top
    tap(75, 0);
    // A button that is not interactable lets the tap through to the one below, so "Front" answers
    // again.
    world().find("Newer")->require<eng::Button>().interactable = false;
    tap(75, 0);
    world().find("Front")->require<eng::Button>().removeSelf();  // gone at once
    tap(75, 0);
    // Nothing is left to hit at (75, 0) now: "Newer" is not interactable, "Front" has lost its
    // button and "Back" is destroyed.
    world().destroy(*world().find("Back"));
    tap(75, 0);
    // A canvas sorted above draws its button over the first canvas's.
    auto& over = world().create("Over");
    over.add<eng::Canvas>().sortOrder = 5;
    addButton("OnTop", over, {75, 0}, {20, 20});
    // "Under" is made after "Over" but keeps the default sort order, so being newer does not lift
    // its button above "OnTop".
    world().create("Under").add<eng::Canvas>();
    addButton("Beneath", *world().find("Under"), {75, 0}, {20, 20});
    tap(75, 0);
    EXPECT_EQ(presses, (std::vector<std::string>{"Front", "Newer", "Front", "Back", "OnTop"}));
}

// The list is read three times from one changing tree, so it must follow visibility,
// `interactable` and parentage as they stand at the call.
TEST_F(PressTest, InteractablesAreTheShownOnesInTheOrderOfTheTree) {
    auto& canvas = *world().find("Canvas");
    auto& holder = world().create("Holder", &canvas);
    addButton("Inner", holder, {0, 0}, {10, 10});
    auto& field = world().create("Field", &canvas);
    field.add<eng::InputField>();
    auto& off = addButton("Off", canvas, {0, 0}, {10, 10});
    off.require<eng::Button>().interactable = false;
    auto names = [this] {
        std::vector<std::string> out;
        for (const eng::Object* o : world().interactables()) out.push_back(o->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Front", "Inner", "Field"}));
    holder.setActive(false);
    field.require<eng::InputField>().interactable = false;
    off.require<eng::Button>().interactable = true;
    // Without a parent the holder stands at the root after "Canvas". Once shown again, "Inner"
    // therefore comes after "Off" instead of before it.
    holder.setParent(nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Front", "Off"}));
    holder.setActive(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Front", "Off", "Inner"}));
}

TEST_F(PressTest, ScaledParentsScaleTheHitArea) {
    auto& holder = world().create("Holder", world().find("Canvas"));
    holder.localPosition = {0, 150, 0};
    holder.localScale = {2, 2, 1};
    // The parent's scale of 2 applies to offset and size alike: the centre is 10 * 2 = 20 and the
    // width 20 * 2 = 40. With the size left unscaled the button would cover only x 10..30, and the
    // tap at x 35 would miss.
    addButton("Scaled", holder, {10, 0}, {20, 20});  // x 0..40, y 130..170 in the view
    down(35, 165);
    up(35, 165);
    EXPECT_EQ(presses, (std::vector<std::string>{"Scaled"}));
}

// The toggle starts off. The tap turns it on and the queued press turns it off again, hence true,
// then false, and `isOn` false at the end.
TEST_F(PressTest, ATogglePressFlipsItAndReportsTheNewValue) {
    auto& o = world().create("Sound", world().find("Canvas"));
    o.localPosition = {0, -150, 0};
    o.size = {60, 60};
    std::vector<bool> values;
    auto& toggle = o.add<eng::Toggle>(false, [&](eng::Object& pressed, bool on) {
        EXPECT_EQ(pressed.name(), "Sound");
        values.push_back(on);
    });
    down(0, -150);
    up(0, -150);
    // The press only waits in a queue here; the step after it is what carries it out.
    world().queuePress(o);  // the runner's click: no pointer involved
    tw.step();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.isOn);
}

TEST_F(PressTest, ThePointerIsSeenByUpdatesInTheFrameItChanges) {
    struct Seen {
        bool down = false;
        bool up = false;
        eng::Vec2 at;
    };
    // Adds one entry per update, so the index in `seen` counts the frames since the component's
    // first update.
    class Watcher final : public eng::Component {
    public:
        explicit Watcher(std::vector<Seen>& seen) : seen_(seen) {}
        void update() override { seen_.push_back({world().pointer().down, world().pointer().up, world().pointer().position}); }

    private:
        std::vector<Seen>& seen_;
    };
    std::vector<Seen> seen;
    world().create("Watcher").add<Watcher>(seen);
    // The waking frame brings no update, so these two steps leave one entry, seen[0]. The down,
    // the plain step and the up then add seen[1] to seen[3], four in all.
    tw.step(2);  // it wakes, then sees a frame without a touch
    down(10, 20);
    tw.step();
    up(30, 40);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[1].down);
    // `down` and `up` hold only for the frame of the change, while the position stays where the
    // pointer was last put.
    EXPECT_FALSE(seen[2].down || seen[2].up);
    EXPECT_EQ(seen[2].at, (eng::Vec2{10, 20}));
    EXPECT_TRUE(seen[3].up);
    EXPECT_EQ(seen[3].at, (eng::Vec2{30, 40}));
}

TEST_F(PressTest, AFieldThatAsksToBeFilledTakesTheTypingWhenShown) {
    auto& field = world().create("NameInput", world().find("Canvas"));
    field.size = {300, 50};
    field.localPosition = {0, -150, 0};
    auto& input = field.add<eng::InputField>();
    input.focusWhenShown = true;
    // Hidden before the first step, the field must not take the focus yet, though it already asks
    // for it.
    field.setActive(false);
    tw.step();
    EXPECT_EQ(world().focusedInput(), nullptr);
    field.setActive(true);
    // Showing and typing happen before the same step, so the field has to gain the focus early
    // enough in that frame to receive this text.
    tw.backend->type("たろう");
    tw.step();
    EXPECT_EQ(world().focusedInput(), &field);
    EXPECT_EQ(input.text(), "たろう");
}

} // namespace
