// What the automatic player counts as shown: the conversations on screen, a choice's follow-up
// included, which plays while the record still names the choice.
#include "app/AutoPlayer.h"

#include "state/Mystatus.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

TEST(ConversationsOnScreen, AChoicesFollowUpCountsAsShown) {
    GameWorld game;
    game.open("Asahiyama2");  // answers lead to Asahiyama2Good and Asahiyama2Bad
    for (int i = 0; i < 50 && !game.active("C2_1"); ++i) {
        game.typeLine();
        game.tap();
    }
    ASSERT_TRUE(game.active("C2_1"));
    game.click("C2_1");
    game.step(2);
    ASSERT_EQ(game.record().ConvName, "Asahiyama2");  // the record still names the choice
    std::set<std::string> shown;
    app::conversationsOnScreen(game.world(), shown);
    EXPECT_EQ(shown.count("Asahiyama2Good"), 1u);
    EXPECT_EQ(shown.count("Asahiyama2Bad"), 0u);
}

} // namespace
