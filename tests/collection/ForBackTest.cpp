/*
 * Checks that one handler of ForBack hides the panel held in aa and the other shows it, whatever
 * state the panel was in, and that a press with no panel set is logged while the frame runs on.
 */
#include "collection/ForBack.h"
#include "platform/widgets/Button.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestWorld;

TEST(ForBack, HidesAndShowsItsPanel) {
    struct Row {
        bool startsActive;
        void (seishun::ForBack::*handler)();
        bool endsActive;
    };
    // Both handlers are tried from both states: one that merely toggled the panel would fail the
    // second and the fourth row.
    const Row rows[] = {
        {true, &seishun::ForBack::OnClick, false},
        {false, &seishun::ForBack::OnClick, false},
        {false, &seishun::ForBack::OnClick1, true},
        {true, &seishun::ForBack::OnClick1, true},
    };
    for (const Row& row : rows) {
        TestWorld t;
        auto& panel = t.world->create("Panel");
        panel.setActive(row.startsActive);
        auto& forBack = t.world->create("Back").add<seishun::ForBack>();
        forBack.aa = panel.ref();
        (forBack.*row.handler)();
        // Read without a step in between, so the handler has to act at once.
        EXPECT_EQ(panel.activeSelf(), row.endsActive);
    }
}

TEST(ForBack, APressWithoutPanelIsLoggedAndTheLoopGoesOn) {
    TestWorld t;
    auto& button = t.world->create("Back");
    auto& forBack = button.add<seishun::ForBack>();
    button.add<eng::Button>([&forBack](eng::Object&) { forBack.OnClick(); });
    t.world->queuePress(button);
    t.step();
    EXPECT_TRUE(t.log.contains("ForBack has no panel"));
}

} // namespace
