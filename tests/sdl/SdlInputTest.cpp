/*
 * Drives SdlInput with hand-built SDL events and checks what comes out. An event goes through
 * handle together with the world: the WindowAction comes back at once, while pointer, key, wheel
 * and text input waits until takeFrame hands it over as a FrameInput. The world's focused text
 * field and the keys its buttons listen for change what the same key press means. Positions come
 * out in points of an 800 x 450 view with the origin in its centre and y upward. One test passes
 * the taken frames on to the world's step to see a button react.
 */
#include "platform/sdl/SdlInput.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using eng::Key;
using eng::sdl::SdlInput;
using eng::sdl::WindowAction;
using testing_support::TestWorld;

// `which` names the device: the default 0 stands for a real mouse, and SDL_TOUCH_MOUSEID marks the
// mouse events SDL makes up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike mouse events, SDL gives touches as fractions of the window from 0 to 1, so (0.5, 0.5) is
// its centre whatever its size.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `repeat` is the flag SDL sets on the further key-down events of a key that is held.
SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event textInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts out zeroed and the copy leaves the last byte alone, so the text stays
    // terminated; longer text is cut by bytes, perhaps inside a UTF-8 character.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event textEditing(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
    return e;
}

// A 1280 x 720 window showing the reference view at 1.6 pixels a point, no camera.
class SdlInputTest : public testing::Test {
protected:
    void SetUp() override {
        t.world->setScreenSize({1280, 720});
        // Only the fixture's own input is given the output size; the inputs that tests make for
        // themselves go without this call.
        input.setOutputSize({1280, 720});
    }
    WindowAction feed(const SDL_Event& e) { return input.handle(e, *t.world); }

    // Makes a text field and gives it the focus.
    void focusTextField() {
        auto& canvas = t.world->create("Canvas");
        canvas.add<eng::Canvas>();
        auto& field = t.world->create("NameField", &canvas);
        field.add<eng::InputField>();
        // The press is only queued here; the step after it is what gives the field the focus.
        t.world->queuePress(field);
        t.step();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(t.world->focusedInput(), nullptr);
    }

    TestWorld t;
    // GoogleTest builds a new fixture for each test, so held keys and waiting events do not pass
    // from one test to the next.
    SdlInput input;
};

TEST_F(SdlInputTest, MouseClicksLandInTheReferenceView) {
    struct Row {
        int x, y;
        float pixelScale;
        eng::Vec2 expected;
    };
    // A point is 1.6 pixels, counted from the centre with y turned round: (800, 200) gives 800 /
    // 1.6 - 400 = 100 and 225 - 200 / 1.6 = 100. In the last row the scale comes first: 320 * 2 =
    // 640, the middle column.
    const Row rows[] = {
        {640, 360, 1, {0, 0}},
        {0, 0, 1, {-400, 225}},
        {1280, 720, 1, {400, -225}},
        {800, 200, 1, {100, 100}},
        // A high-density window: window coordinates are half the renderer's pixels.
        {320, 180, 2, {0, 0}},
    };
    for (const Row& row : rows) {
        // A new input for each row, so that no scale or pointer position is left over from the row
        // before.
        SdlInput fresh;
        fresh.setPixelScale(row.pixelScale, row.pixelScale);
        fresh.handle(mouseButton(SDL_MOUSEBUTTONDOWN, row.x, row.y), *t.world);
        fresh.handle(mouseButton(SDL_MOUSEBUTTONUP, row.x, row.y), *t.world);
        // Press and release both came before the frame was taken, so one frame carries both flags.
        const eng::FrameInput frame = fresh.takeFrame();
        EXPECT_TRUE(frame.pointerDown && frame.pointerUp) << row.x << "," << row.y;
        ASSERT_TRUE(frame.pointerPosition.has_value());
        EXPECT_NEAR(frame.pointerPosition->x, row.expected.x, 0.01f) << row.x << "," << row.y;
        EXPECT_NEAR(frame.pointerPosition->y, row.expected.y, 0.01f) << row.x << "," << row.y;
    }
}

TEST_F(SdlInputTest, ClicksFasterThanFramesAreQueuedNotLost) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 1000, 600));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 1000, 600));
    // Each click gets a frame of its own, in the order they came; merged into one, the first
    // click's position would be lost. The third frame has no click left but still reports the last
    // position.
    const auto first = input.takeFrame();
    const auto second = input.takeFrame();
    const auto third = input.takeFrame();
    EXPECT_TRUE(first.pointerDown && first.pointerUp);
    EXPECT_TRUE(second.pointerDown && second.pointerUp);
    // 1000 / 1.6 is 625 points from the left edge, which is 225 right of the centre.
    EXPECT_NEAR(second.pointerPosition->x, 1000 / 1.6f - 400, 0.01f);
    EXPECT_FALSE(third.pointerDown || third.pointerUp);
    EXPECT_EQ(third.pointerPosition, second.pointerPosition) << "the pointer stays where it was";
}

TEST_F(SdlInputTest, AClickAtAButtonsPixelPressesIt) {
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    auto& button = t.world->create("Start", &canvas);
    button.localPosition = {-300, 150, 0};
    button.size = {100, 50};
    int presses = 0;
    button.add<eng::Button>([&presses](eng::Object&) { ++presses; });
    t.step();
    // (-300, 150) is 100 points right of the left edge and 75 below the top: pixel (160, 120).
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 120));
    t.world->step(input.takeFrame(), 1.0 / 60);
    // The release is 2 pixels right of the press and 1 below, little more than a point and still
    // well inside the 100 x 50 button, so it counts as one press.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 162, 121));
    t.world->step(input.takeFrame(), 1.0 / 60);
    EXPECT_EQ(presses, 1);
}

TEST_F(SdlInputTest, TouchIsThePointerAndOnlyTheFirstFingerCounts) {
    // Were this event taken, the pointer would go to the corner at (-400, 225) instead of the
    // centre that is checked below.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));  // made by SDL from the touch
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));
    auto frame = input.takeFrame();
    EXPECT_TRUE(frame.pointerDown);
    EXPECT_FALSE(frame.pointerUp);
    EXPECT_NEAR(frame.pointerPosition->x, 0, 0.01f);
    EXPECT_NEAR(frame.pointerPosition->y, 0, 0.01f);

    // Finger 7 is still down, so lifting finger 8 must not end the press.
    feed(finger(SDL_FINGERUP, 8, 0.0f, 0.0f));
    EXPECT_FALSE(input.takeFrame().pointerUp) << "the second finger is ignored";
    // The fractions scale to the 800 x 450 view: 0.75 * 800 - 400 = 200 and 225 - 0.25 * 450 =
    // 112.5.
    feed(finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f));
    feed(finger(SDL_FINGERUP, 7, 0.75f, 0.25f));
    frame = input.takeFrame();
    EXPECT_TRUE(frame.pointerUp);
    EXPECT_NEAR(frame.pointerPosition->x, 200, 0.01f);
    EXPECT_NEAR(frame.pointerPosition->y, 112.5f, 0.01f);
}

// One key-down makes a whole tap, with no key-up fed: the press goes into one frame and the
// release into the next, both where the mouse last moved. The key itself is reported with the
// press. This holds while no button in the world is bound to the key.
TEST_F(SdlInputTest, EnterAndSpaceTapAtThePointer) {
    for (SDL_Keycode code : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) {
        SdlInput keys;
        keys.handle(mouseMotion(800, 200), *t.world);
        keys.handle(keyDown(code), *t.world);
        const auto down = keys.takeFrame();
        const auto up = keys.takeFrame();
        EXPECT_TRUE(down.pointerDown && !down.pointerUp) << code;
        EXPECT_TRUE(up.pointerUp && !up.pointerDown) << code;
        ASSERT_TRUE(down.pointerPosition && up.pointerPosition);
        EXPECT_EQ(*down.pointerPosition, (eng::Vec2{100, 100})) << code;
        EXPECT_EQ(*up.pointerPosition, (eng::Vec2{100, 100})) << code;
        EXPECT_EQ(down.keys, std::vector<Key>{code == SDLK_SPACE ? Key::Space : Key::Enter});
    }
}

TEST_F(SdlInputTest, AKeyBoundToAButtonPressesOnlyThatButton) {
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    auto& ok = t.world->create("OK", &canvas);
    // The button has no callback, since the test looks only at the binding and the frame.
    ok.add<eng::Button>().keys = {Key::Enter};
    EXPECT_TRUE(eng::sdl::keyIsBound(*t.world, Key::Enter));
    EXPECT_FALSE(eng::sdl::keyIsBound(*t.world, Key::Space));
    // With Enter bound, the key is passed on without a tap; a tap as well would also press
    // whatever lies under the pointer.
    feed(keyDown(SDLK_RETURN));
    const auto frame = input.takeFrame();
    EXPECT_FALSE(frame.pointerDown);
    EXPECT_EQ(frame.keys, std::vector<Key>{Key::Enter});

    ok.setActive(false);
    EXPECT_FALSE(eng::sdl::keyIsBound(*t.world, Key::Enter)) << "a hidden button is not bound";
}

// The world has no buttons here, so these are the plain meanings of the keys. W and D turn into
// arrows even so, while A and S stay letters until a button listens for Left or Down. Of the two
// repeated keys in the table, Backspace gets through, so holding it goes on deleting, and Up does
// not.
TEST_F(SdlInputTest, KeysMapAsAPlayerExpects) {
    struct Row {
        SDL_Keycode code;
        bool repeat;
        std::vector<Key> keys;
        WindowAction action;
    };
    const std::vector<Row> rows = {
        {SDLK_UP, false, {Key::Up}, WindowAction::None},
        {SDLK_w, false, {Key::Up}, WindowAction::None},
        {SDLK_DOWN, false, {Key::Down}, WindowAction::None},
        {SDLK_s, false, {Key::S}, WindowAction::None},  // no screen here moves by WASD
        {SDLK_LEFT, false, {Key::Left}, WindowAction::None},
        {SDLK_a, false, {Key::A}, WindowAction::None},
        {SDLK_RIGHT, false, {Key::Right}, WindowAction::None},
        {SDLK_d, false, {Key::Right}, WindowAction::None},
        {SDLK_ESCAPE, false, {Key::Escape}, WindowAction::None},
        {SDLK_BACKSPACE, false, {Key::Backspace}, WindowAction::None},
        {SDLK_BACKSPACE, true, {Key::Backspace}, WindowAction::None},
        {SDLK_PAGEUP, false, {Key::PageUp}, WindowAction::None},
        {SDLK_PAGEDOWN, false, {Key::PageDown}, WindowAction::None},
        {SDLK_HOME, false, {Key::Home}, WindowAction::None},
        {SDLK_END, false, {Key::End}, WindowAction::None},
        {SDLK_F1, false, {Key::F1}, WindowAction::None},
        {SDLK_PRINTSCREEN, false, {Key::PrintScreen}, WindowAction::None},
        // A held key steps the maze once, not at the keyboard's repeat rate.
        {SDLK_UP, true, {}, WindowAction::None},
        {SDLK_m, false, {}, WindowAction::ToggleMute},
        {SDLK_F11, false, {}, WindowAction::ToggleFullscreen},
        {SDLK_x, false, {}, WindowAction::None},
    };
    for (const Row& row : rows) {
        // A new input for each row keeps one row's keys out of the next row's frame.
        SdlInput keys;
        EXPECT_EQ(keys.handle(keyDown(row.code, KMOD_NONE, row.repeat), *t.world), row.action) << SDL_GetKeyName(row.code);
        EXPECT_EQ(keys.takeFrame().keys, row.keys) << SDL_GetKeyName(row.code);
    }
    // With Alt held, Enter becomes a window action; the same key without Alt would tap at the
    // pointer.
    EXPECT_EQ(feed(keyDown(SDLK_RETURN, KMOD_LALT)), WindowAction::ToggleFullscreen);
    EXPECT_FALSE(input.takeFrame().pointerDown) << "Alt+Enter does not tap";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), WindowAction::Quit);
}

TEST_F(SdlInputTest, AAndSMoveWhereAScreenMovesByTheirKeys) {
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    // Only Left is bound, so A becomes Left, while S finds no button for Down and stays S.
    t.world->create("West", &canvas).add<eng::Button>().keys = {Key::Left};
    feed(keyDown(SDLK_a));
    EXPECT_EQ(input.takeFrame().keys, std::vector<Key>{Key::Left});
    feed(keyDown(SDLK_s));
    EXPECT_EQ(input.takeFrame().keys, std::vector<Key>{Key::S}) << "no button moves down";
}

TEST_F(SdlInputTest, TheWheelAndAHeldCtrlGoWithTheFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // Both fields carry the same amount, so the expected sum does not depend on which of them is
    // read.
    wheel.wheel.preciseY = 2;
    feed(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    feed(wheel);
    // Steps add up until the frame is taken: 2 from the plain wheel and -1 from the flipped one
    // make 1. Taking the frame sets the sum back to 0.
    auto frame = input.takeFrame();
    EXPECT_FLOAT_EQ(frame.wheel, 1) << "a flipped wheel's step is turned back";
    EXPECT_FALSE(frame.controlHeld);
    EXPECT_FLOAT_EQ(input.takeFrame().wheel, 0);

    // Ctrl is a state and not an event: it lasts from frame to frame, and left and right are
    // followed separately. A single flag cleared by any release would fail once the left key goes
    // up with the right still down.
    SDL_Event ctrl{};
    ctrl.type = SDL_KEYDOWN;
    ctrl.key.keysym.sym = SDLK_LCTRL;
    feed(ctrl);
    EXPECT_TRUE(input.takeFrame().controlHeld);
    EXPECT_TRUE(input.takeFrame().controlHeld) << "held until released";
    ctrl.key.keysym.sym = SDLK_RCTRL;
    feed(ctrl);
    ctrl.type = SDL_KEYUP;
    ctrl.key.keysym.sym = SDLK_LCTRL;
    feed(ctrl);
    EXPECT_TRUE(input.takeFrame().controlHeld) << "the right one is still down";
    ctrl.key.keysym.sym = SDLK_RCTRL;
    feed(ctrl);
    EXPECT_FALSE(input.takeFrame().controlHeld);
}

TEST_F(SdlInputTest, WhileATextFieldHasTheFocusLettersAreTyped) {
    focusTextField();
    EXPECT_EQ(feed(keyDown(SDLK_m)), WindowAction::None) << "M is a letter here";
    feed(keyDown(SDLK_w));
    feed(keyDown(SDLK_SPACE));
    // This opens a composition, text the input method has not committed yet; it travels apart from
    // typedText.
    feed(textEditing("せいしゅん"));
    auto frame = input.takeFrame();
    EXPECT_TRUE(frame.keys.empty());
    EXPECT_FALSE(frame.pointerDown) << "Space types a space instead of tapping";
    EXPECT_EQ(frame.composition, std::optional<std::string>("せいしゅん"));

    // The input method's Enter commits the composition; it is not the field's Enter.
    feed(keyDown(SDLK_RETURN));
    feed(textInput("青春"));
    // This Enter follows the committed text before the frame is taken, and it is swallowed like
    // the one before the text.
    feed(keyDown(SDLK_RETURN));
    frame = input.takeFrame();
    EXPECT_EQ(frame.typedText, "青春");
    EXPECT_TRUE(frame.keys.empty());
    EXPECT_FALSE(frame.pointerDown);
    // The next Enter is the player's.
    feed(keyDown(SDLK_RETURN));
    frame = input.takeFrame();
    EXPECT_EQ(frame.keys, std::vector<Key>{Key::Enter});
    EXPECT_FALSE(frame.pointerDown);

    // This checks the world's half with a frame made by hand. The frames taken above were never
    // given to step, so the field holds only this text.
    eng::FrameInput typed;
    typed.typedText = "太郎";
    t.world->step(typed, 1.0 / 60);
    EXPECT_EQ(t.world->focusedInput()->require<eng::InputField>().text(), "太郎");
}

// Nothing has the focus, so both events are dropped; the composition has no value at all, which is
// not the same as an empty one.
TEST_F(SdlInputTest, TextIsIgnoredWithoutAFocusedField) {
    feed(textInput("abc"));
    feed(textEditing("あ"));
    const auto frame = input.takeFrame();
    EXPECT_TRUE(frame.typedText.empty());
    EXPECT_FALSE(frame.composition.has_value());
}

} // namespace
