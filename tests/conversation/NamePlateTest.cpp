// The speaker's name plate: its text, the student's name for "ppppp", its side by the bubble
// shown, and no plate for narration or after the last line.
#include "conversation/NamePlate.h"
#include "conversation/SuperConversation.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::GameWorld;

struct PlateSeen {
    std::optional<std::string> name;  // none: no plate shown
    seishun::PlateSide side = seishun::PlateSide::Left;
};

TEST(NamePlate, NamesEachLinesSpeakerOnTheSideOfItsBubble) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().NAME = "タロウ";
    game.open("StatusSpeakers");
    ASSERT_NE(game.conversation("StatusSpeakers"), nullptr);
    eng::Object& plate = game.world().find("MessageCanvas")->requireChild(seishun::kNamePlate);

    auto seen = [&] {
        PlateSeen now;
        if (game.world().find(seishun::kNamePlate) == nullptr) return now;
        now.name = game.world().find(seishun::kNamePlateText)->require<eng::Label>().text;
        now.side = plate.require<seishun::NamePlate>().side();
        return now;
    };
    using seishun::PlateSide;
    const std::vector<PlateSeen> expected = {
        {"桐生", PlateSide::Left},    // left bubble
        {"タロウ", PlateSide::Right}, // "ppppp", right bubble
        {"那須", PlateSide::Right},   // bubble 7 keeps the right bubble, so the side
        {std::nullopt},               // narration
        {"先生", PlateSide::Left},    // both bubbles: the left
    };
    for (std::size_t line = 0; line < expected.size(); ++line) {
        game.typeLine();
        const PlateSeen now = seen();
        EXPECT_EQ(now.name, expected[line].name) << "line " << line;
        if (now.name) {
            EXPECT_EQ(now.side, expected[line].side) << "line " << line;
        }
        game.tw.backend->pointerDown();
        game.tw.step();
        game.tw.backend->pointerUp();
    }
    EXPECT_EQ(seen().name, std::nullopt) << "after the last line";
}

TEST(NamePlate, StandsOnTheWindowsCornerOfTheSpeakersSide) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().NAME = "タロウ";
    game.open("StatusSpeakers");
    eng::Object& plate = game.world().find("MessageCanvas")->requireChild(seishun::kNamePlate);
    const float left = plate.localPosition.x;
    game.typeLine();
    game.tw.backend->pointerDown();
    game.tw.step();
    game.tw.backend->pointerUp();
    EXPECT_LT(left, 0);
    EXPECT_EQ(plate.localPosition.x, -left);
}

} // namespace
