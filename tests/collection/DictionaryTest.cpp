// The character dictionary: its pages, its cards and the identity card, and the 22 character
// assets it reads.
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "collection/Human.h"
#include "platform/Text.h"
#include "state/CharacterSlots.h"

#include <fstream>
#include <set>

namespace {

using testing_support::GameWorld;

// Both ends are included and the order counts, since the result is compared with the children of
// the box as a list. A first above last gives an empty list.
std::vector<std::string> cardsOf(int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back("Humans " + std::to_string(n));
    return names;
}

// The controls pressed in turn from a newly entered dictionary, and the page number and cards that
// must then be showing.
struct PageTurn {
    std::vector<const char*> presses;
    std::string page;
    std::vector<std::string> cards;
};

class DictionaryPages : public ::testing::TestWithParam<PageTurn> {};

TEST_P(DictionaryPages, ShowEightCardsAPageAndWrapAround) {
    GameWorld game;
    game.enter("Ichiran");
    for (const char* press : GetParam().presses) game.click(press);
    EXPECT_EQ(game.text("PageNum"), GetParam().page);
    EXPECT_EQ(game.children("Box"), GetParam().cards);
}

// Twenty-two characters at eight a page make three pages, the last with six cards. Right from page
// 3 must lead to 1 and left from page 1 to 3, and a left followed by a right must cancel out.
INSTANTIATE_TEST_SUITE_P(Turns, DictionaryPages,
                         ::testing::Values(PageTurn{{}, "1", cardsOf(1, 8)},
                                           PageTurn{{"RightButton"}, "2", cardsOf(9, 16)},
                                           PageTurn{{"RightButton", "RightButton"}, "3", cardsOf(17, 22)},
                                           PageTurn{{"RightButton", "RightButton", "RightButton"}, "1", cardsOf(1, 8)},
                                           PageTurn{{"LeftButton"}, "3", cardsOf(17, 22)},
                                           PageTurn{{"LeftButton", "LeftButton"}, "2", cardsOf(9, 16)},
                                           PageTurn{{"LeftButton", "RightButton"}, "1", cardsOf(1, 8)}));

TEST(Dictionary, CardsShowTheNumberAndTheFaceAndALockUntilTheStoryIsCompleted) {
    GameWorld game;
    // The flags count from zero and the cards from one, so index 7 belongs to "Humans 8".
    game.lifetime().FlagStateList[7] = true;  // Kamo, character No.8
    game.enter("Ichiran");
    EXPECT_EQ(game.text("Humans 8"), "No.8");
    EXPECT_EQ(game.picture("Humans 8"), "NewConv/Kamo_");
    EXPECT_EQ(game.picture("Humans 1"), "NewConv/Ohmoriyama_");
    eng::Object& kamo = game.world().require("Humans 8");
    eng::Object& ohmoriyama = game.world().require("Humans 1");
    // The lock is looked up below its own card because both cards have a child of that name, and
    // because a hidden one must still be found to check its state.
    EXPECT_FALSE(kamo.requireChild("Lock").activeSelf());
    EXPECT_TRUE(ohmoriyama.requireChild("Lock").activeSelf());
}

TEST(Dictionary, ChangeSceneGoesBackToTheMenu) {
    GameWorld game;
    game.enter("Ichiran");
    game.click("ChangeScene");
    EXPECT_EQ(game.world().sceneName(), "GameOrDic");
}

// The identity card.
const seishun::Human& kamo() {
    // Built on the first call only and kept for the rest of the run, so the returned reference
    // stays good after the temporary world is gone. If the asset does not load, value() throws and
    // the static stays unset, so the next call tries again.
    static const seishun::Human human = [] {
        GameWorld game;
        return seishun::loadHuman(game.world(), "Humans 8").value();
    }();
    return human;
}

TEST(IdentityCard, ShowsEveryLineAndTheExtraDescriptionOnlyWithTheLifetimeFlag) {
    // A new world for each flag value, so that nothing written on the card in the first run can
    // show in the second.
    for (const bool completed : {false, true}) {
        GameWorld game;
        game.lifetime().FlagStateList[7] = completed;
        game.enter("Ichiran");
        EXPECT_FALSE(game.active("IDCard"));
        game.click("Humans 8");
        ASSERT_TRUE(game.active("IDCard"));
        EXPECT_EQ(game.text("MainName"), "氏名:" + kamo().NAME);
        EXPECT_EQ(game.text("HissatuName"), kamo().setumei);
        EXPECT_EQ(game.picture("Face"), "NewConv/Kamo_");
        EXPECT_EQ(game.text("BirthDayNum"), kamo().Birth);
        EXPECT_EQ(game.text("Huri"), kamo().Hurigana);
        // The streamed value tells which of the two runs failed. The extra description and the
        // "Locked" object must exclude each other: the flag gives the text and no lock, its
        // absence an empty line and the lock.
        EXPECT_EQ(game.text("Tokutyou2"), completed ? kamo().setumeiplus : "") << completed;
        EXPECT_EQ(game.active("Locked"), !completed);
        game.click("CloseButton");
        EXPECT_FALSE(game.active("IDCard"));
        EXPECT_EQ(game.children("Box"), cardsOf(1, 8)) << "the page beneath is unchanged";
    }
}

TEST(IdentityCard, AKeyThatIsNotInTheRecordsHumanListShowsNoExtraDescription) {
    GameWorld game;
    game.lifetime().FlagStateList[7] = true;
    // The lifetime flag stays set, so the empty extra line can only come from the key being absent
    // from this list. The name must still appear, as it comes from the character asset and not
    // from the record.
    game.record().HumanList[7] = "NONE";  // a record whose slots hold Kamo nowhere
    game.enter("Ichiran");
    game.click("Humans 8");
    EXPECT_EQ(game.text("Tokutyou2"), "");
    EXPECT_EQ(game.text("MainName"), "氏名:" + kamo().NAME);
}

TEST(IdentityCard, OpeningASecondCardRewritesEveryLine) {
    GameWorld game;
    // The completed character is opened first on purpose of the check at the end: if opening
    // Yagiyama left the extra line alone, Kamo's text would still be standing there.
    game.lifetime().FlagStateList[7] = true;  // Kamo's story was completed, Yagiyama's was not
    game.enter("Ichiran");
    game.click("Humans 8");
    game.click("CloseButton");
    game.click("Humans 2");
    // The expected lines are read from the same asset the card uses, so a change to the wording of
    // a character does not break the test.
    const auto yagiyama = seishun::loadHuman(game.world(), "Humans 2").value();
    EXPECT_EQ(game.text("MainName"), "氏名:" + yagiyama.NAME);
    EXPECT_EQ(game.text("HissatuName"), yagiyama.setumei);
    EXPECT_EQ(game.picture("Face"), "NewConv/Yagiyama_");
    EXPECT_EQ(game.text("BirthDayNum"), yagiyama.Birth);
    EXPECT_EQ(game.text("Huri"), yagiyama.Hurigana);
    EXPECT_EQ(game.text("Tokutyou2"), "");
}

// The character assets.
TEST(CharacterAssets, TwentyTwoCharactersOfTheRecordWithFacesAndEveryText) {
    GameWorld game;
    std::set<std::string> keys;
    // The loop stops at the first character that fails to load, because the checks after the
    // ASSERT read through the result. The EXPECT checks let the remaining characters be examined.
    for (int n = 1; n <= seishun::kDictionaryCharacters; ++n) {
        const auto human = seishun::loadHuman(game.world(), seishun::humanCardName(n));
        ASSERT_TRUE(human.has_value()) << n;
        EXPECT_TRUE(seishun::slotOf(seishun::initialHumanList(), human->alphabet).has_value()) << human->alphabet;
        // insert() reports false in second when the key was already there, which is how a
        // duplicate is caught. Keys must differ because slots are looked up by key.
        EXPECT_TRUE(keys.insert(human->alphabet).second) << "two characters with the key " << human->alphabet;
        EXPECT_TRUE(game.world().assets().pictureExists(human->sprite)) << human->sprite;
        for (const std::string* text : {&human->NAME, &human->setumei, &human->setumeiplus, &human->Birth, &human->Hurigana}) {
            EXPECT_FALSE(text->empty()) << human->alphabet;
        }
        // What the identity card holds: six lines of 22 characters for the description, four
        // of 24 for the extra one, less a margin for lines that break early.
        EXPECT_LE(eng::text::characterCount(human->setumei), 120u) << human->alphabet;
        // Four lines of 24 are 96, and the limit takes 6 off; for the description, six of 22 are
        // 132, less 12. The count is in characters because size() counts bytes, and a kana takes
        // three of them in UTF-8.
        EXPECT_LE(eng::text::characterCount(human->setumeiplus), 90u) << human->alphabet;
    }
    EXPECT_EQ(seishun::characterName(game.world(), "Kamo"), kamo().NAME);
    EXPECT_EQ(seishun::characterName(game.world(), "Nobody"), std::nullopt);
}

TEST(CharacterAssets, ABrokenAssetIsRefusedWithTheFaultNamed) {
    testing_support::TempDir mods;
    std::filesystem::create_directories(mods.path() / "AllHumans");
    // One fault a file: fields left out, a number where the key should be text, a field that is
    // not known, an array in place of the object, and JSON that breaks off.
    const std::pair<const char*, const char*> broken[] = {
        {"Humans 1", R"({"NAME": "x"})"},
        {"Humans 2", R"({"NAME": "x", "sprite": "", "setumei": "", "setumeiplus": "", "Birth": "", "Hurigana": "", "alphabet": 7})"},
        {"Humans 3", R"({"NAME": "x", "sprite": "", "setumei": "", "setumeiplus": "", "Birth": "", "Hurigana": "", "alphabet": "", "age": 17})"},
        {"Humans 4", "[1, 2]"},
        {"Humans 5", "{"},
    };
    for (const auto& [name, text] : broken) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the world below reads the file.
        std::ofstream(mods.path() / "AllHumans" / (std::string(name) + ".json")) << text;
    }
    // The folder named first wins over the game's assets: the broken "Humans 1" to "Humans 5" are
    // met although the game has its own files of those names.
    testing_support::TestWorld tw(1, {mods.path(), testing_support::gameAssets()});
    for (const auto& [name, text] : broken) {
        // Without this, the "refused" logged for an earlier asset would satisfy the check for a
        // later one.
        tw.log.clear();
        EXPECT_FALSE(seishun::loadHuman(*tw.world, name).has_value()) << name;
        EXPECT_TRUE(tw.log.contains("refused")) << name;
    }
    // The first folder has no "Humans 6", so the lookup goes on to the game's assets and one
    // folder's faults do not spread to other characters.
    EXPECT_TRUE(seishun::loadHuman(*tw.world, "Humans 6").has_value());
}

TEST(Dictionary, AMissingCharacterLeavesAGapAndTheOtherCardsStand) {
    testing_support::TempDir mods;
    std::filesystem::create_directories(mods.path() / "AllHumans");
    std::ofstream(mods.path() / "AllHumans" / "Humans 3.json") << "not json";
    testing_support::TestWorld tw(1, {mods.path(), testing_support::gameAssets()});
    seishun::registerGame(*tw.world);
    tw.world->loadScene("Ichiran");
    tw.step(2);
    std::vector<std::string> expected = cardsOf(1, 8);
    // Index 2 is "Humans 3". The page must then hold seven cards, 1, 2 and 4 to 8: "Humans 9" does
    // not move up to fill the gap.
    expected.erase(expected.begin() + 2);
    std::vector<std::string> shown;
    // Takes the children whether active or not, so a card that was made and merely hidden would
    // fail the comparison too.
    for (eng::Object* card : tw.world->require("Box").children()) shown.push_back(card->name());
    EXPECT_EQ(shown, expected);
}

} // namespace
