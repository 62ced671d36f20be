// Escape presses the way back of every screen that has one, and nothing where there is none.
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "state/BiggestSave.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::GameWorld;

// Records the name of every button pressed from now on, whatever presses it.
void notePresses(eng::Object& object, std::vector<std::string>& pressed) {
    // Covers the buttons that exist when it runs; one created later is not recorded.
    if (auto* button = object.get<eng::Button>()) {
        // The old handler is moved into the new one, so the button still does its work. The list
        // is held by reference and must outlive any press.
        button->onClick = [&pressed, original = std::move(button->onClick)](eng::Object& o) {
            // Noted before the old handler runs, because that may change the screen the button
            // belongs to.
            pressed.push_back(o.name());
            // A button may have no handler, and calling an empty std::function throws.
            if (original) original(o);
        };
    }
    for (eng::Object* child : object.children()) notePresses(*child, pressed);
}

// Sets just the flag in the lifetime records. That is enough because the rows using it stop at the
// menu or its question, before a student would be read.
void storedStudent(GameWorld& g) {
    seishun::MostBiggestData records;
    records.SaveOrNot = true;
    g.earlierRecords(records);
}

void readMessage(GameWorld& g) {
    // The window counts as open while its first child is active. The limit of 20 taps lets a
    // message that never closes fail the test instead of hanging it.
    for (int n = 0; n < 20 && g.world().require("MessageUI").childAt(0)->activeSelf(); ++n) g.tap();
}

void toNameQuestion(GameWorld& g) {
    g.click("Beginning");
    g.click("Byes");
    readMessage(g);
    // The frame after this lets the typed name be handled before Decide is pressed.
    g.world().require("NameInput").require<eng::InputField>().setText("名無し");
    g.tw.step();
    g.click("Decide");
    readMessage(g);
}

// Gives the week a second to show its message; the tap then reads it and brings up the menu.
void toWeekMenu(GameWorld& g) {
    g.run(1.0);
    g.tap();
}

// One screen state and the button Escape must press there. The name becomes part of the test's
// name, so it must be unique and hold just letters, digits or underscores, as GoogleTest requires.
struct BackCase {
    const char* name;
    const char* scene;
    std::function<void(GameWorld&)> before;  // run before entering the scene
    std::function<void(GameWorld&)> reach;   // brings the screen to the state of the row
    const char* control;                     // nullptr: Escape presses nothing
};

class EscapeKey : public testing::TestWithParam<BackCase> {};

TEST_P(EscapeKey, PressesTheScreensWayBack) {
    const BackCase& row = GetParam();
    GameWorld g{GameWorld::Start::Later};
    if (row.before) row.before(g);
    g.bootInto(row.scene);
    if (row.reach) row.reach(g);
    // Wrapped after reach has run, so the clicks that led to the screen are not in the list.
    std::vector<std::string> pressed;
    for (eng::Object* root : g.world().roots()) notePresses(*root, pressed);
    g.tw.backend->pressKey(eng::Key::Escape);
    g.tw.step();
    if (row.control != nullptr) {
        // Comparing with a list of one also fails when Escape presses a second button or the same
        // one twice.
        EXPECT_EQ(pressed, std::vector<std::string>{row.control});
    } else {
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(pressed.empty()) << pressed.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeKey,
    testing::Values(BackCase{"TutorialFirstPage", "Tutorial", nullptr, nullptr, "Before"},
                    BackCase{"TutorialLaterPage", "Tutorial", nullptr, [](GameWorld& g) { g.click("Next"); }, "Before"},
                    BackCase{"FirstChoice", "LoadScene", storedStudent, nullptr, "Back"},
                    BackCase{"ContinueQuestion", "LoadScene", storedStudent, [](GameWorld& g) { g.click("Continue"); }, "Cno"},
                    BackCase{"BeginningQuestion", "LoadScene", nullptr, [](GameWorld& g) { g.click("Beginning"); }, "Bno"},
                    BackCase{"NameQuestion", "LoadScene", nullptr, toNameQuestion, "Nno"},
                    // Naming has begun: no way back to the menu while the name is typed.
                    BackCase{"NameInput", "LoadScene", nullptr,
                             [](GameWorld& g) {
                                 // The same way as toNameQuestion, but it stops before a name is
                                 // typed and decided.
                                 g.click("Beginning");
                                 g.click("Byes");
                                 readMessage(g);
                             },
                             nullptr},
                    BackCase{"SubjectMenu", "NANIWO", nullptr,
                             [](GameWorld& g) {
                                 // Study is pressed from the week's menu, so that menu has to be
                                 // open first.
                                 toWeekMenu(g);
                                 g.click("Study");
                             },
                             "Back1"},
                    BackCase{"PeopleMenu", "NANIWO", nullptr,
                             [](GameWorld& g) {
                                 toWeekMenu(g);
                                 g.click("Movement");
                             },
                             "Back2"},
                    BackCase{"WeekMainMenu", "NANIWO", nullptr, toWeekMenu, nullptr}),
    [](const testing::TestParamInfo<BackCase>& row) { return std::string(row.param.name); });

} // namespace
